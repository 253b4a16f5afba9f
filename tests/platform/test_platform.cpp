// The places where the program's windows need other behaviour than Qt's defaults.
#include "Application.h"
#include "CodeClick.h"
#include "DisplayPlatform.h"
#include "ErrorMessages.h"
#include "FileName.h"
#include "Form.h"
#include "KeyField.h"
#include "MouseControls.h"
#include "PictureControl.h"
#include "SlowMachine.h"
#include "Timer.h"
#include "TopSplitter.h"
#include "Translations.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

using namespace pilvoro;

namespace {

// Counts calls of the form's show and close hooks and its paints, so the tests see when and how
// often Form calls them.
class RecordingForm : public Form {
public:
    int shows = 0;
    int closes = 0;
    int paints = 0;
    // The paint count at the first FormShow; -1 until the form has first been shown.
    int paintsAtFirstShow = -1;

protected:
    void FormShow() override
    {
        // Only the first call records, so a later show does not overwrite the count seen before
        // the first paint.
        if (shows++ == 0)
            paintsAtFirstShow = paints;
    }
    void FormClose() override { ++closes; }
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        Form::paintEvent(event);
    }
};

// A small flat-coloured JPEG made here, so the test does not depend on the program's artwork.
Picture flatPicture(const QColor& colour, QSize size = {40, 30})
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 100 keeps JPEG's drift from the flat colour small enough for near().
    image.save(&buffer, "JPEG", 100);
    return Picture::fromJpeg(bytes);
}

bool near(const QColor& a, const QColor& b)
{
    // Colours count as near when the sum of the channel differences is under 12, so (250, 3, 2)
    // against red gives 5 + 3 + 2 = 10 and passes.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 12;
}

[[noreturn]] void fail()
{
    // The message is what the tests expect the error sink to receive, word for word.
    throw std::runtime_error("JPEG error #42");
}

// Our controls with their event overrides in reach, so that a test calls them as Qt would, without Qt's frames
// (or the application's last net) between the handler and the test.
template <class Control>
struct Opened : Control {
    using Control::keyPressEvent;
    using Control::mouseMoveEvent;
    using Control::mousePressEvent;
    using Control::mouseReleaseEvent;
};

// Every hook throws, so each of its event handlers can be checked to catch and report what its
// hook throws.
struct FailingForm : Form {
    using Form::closeEvent;
    using Form::dropEvent;
    using Form::showEvent;
    void FormShow() override { fail(); }
    void FormClose() override { fail(); }
    void FormDropFile(const QByteArray&) override { fail(); }
};

// Exposes the protected timerEvent so a test can deliver a tick directly.
struct OpenedTimer : Timer {
    using Timer::timerEvent;
};

QMouseEvent mouseEvent(QEvent::Type type, Qt::MouseButton button = Qt::LeftButton)
{
    // Builds an event at (2, 2), inside any control of at least 3 by 3; a release reports no
    // buttons held, since the button has just gone up.
    return QMouseEvent(type, QPointF(2, 2), QPointF(2, 2), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                       Qt::NoModifier);
}

}  // namespace

class PlatformTest : public QObject {
    Q_OBJECT
    QStringList errors;

private slots:
    void initTestCase()
    {
        // Every error reported through ErrorMessages during the run lands in errors, which init()
        // empties before each test.
        ErrorMessages::setSink([this](const QString& message) { errors << message; });
    }
    void init() { errors.clear(); }

    void formShow_onlyWhenHiddenTurnsVisible_beforeTheFirstPaint()
    {
        RecordingForm form;
        form.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Neither showForm nor show on a visible form runs FormShow again.
        form.showForm();
        form.show();
        QCOMPARE(form.shows, 1);
        // FormShow ran before any paint, while paints was still zero.
        QCOMPARE(form.paintsAtFirstShow, 0);
        form.hide();
        // Hidden and then shown again counts as a new turn to visible.
        form.showForm();
        QCOMPARE(form.shows, 2);
    }

    void showForm_bringsAVisibleFormToTheFront()
    {
        RecordingForm first, second;
        first.showForm();
        second.showForm();
        QVERIFY(QTest::qWaitForWindowActive(&second));
        // The first form is visible already, so showForm only raises and activates it, with no
        // second FormShow.
        first.showForm();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        QCOMPARE(first.shows, 1);
    }

    void formsAreCentredOnTheScreen()
    {
        RecordingForm form;
        form.resize(300, 200);
        form.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The available geometry leaves out the screen's panels, so the centre is that of the
        // space a window can take.
        const QPoint screenCentre = form.screen()->availableGeometry().center();
        // The frame's size is not known before the first show; it may shift the centre by its width.
        QVERIFY((form.frameGeometry().center() - screenCentre).manhattanLength() <= 10);
    }

    void hiddenForm_givesBackItsPixels_andDrawsThemAgainWhenShown()
    {
        RecordingForm form;
        auto* control = new PictureControl;
        control->setPicture(flatPicture(Qt::red));
        form.setCentralWidget(control);
        form.resize(40, 30);
        form.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TRY_VERIFY(control->picture().isDecoded());

        form.hide();
        // Hiding the form lets the picture drop its decoded pixels.
        TRY_VERIFY(!control->picture().isDecoded());
        // The native window is gone as well, not merely hidden.
        QVERIFY(!form.windowHandle());

        form.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.shows, 2);
        // The centre pixel of the 40 by 30 red picture, read back from the screen, shows the
        // picture was decoded and drawn again.
        TRY_VERIFY(near(form.screen()->grabWindow(form.winId()).toImage().pixelColor(20, 15), Qt::red));
    }

    void close_hidesAnOrdinaryForm_andEndsTheLoopForTheMainForm()
    {
        // The test owns the main form and deletes it itself at the end.
        auto* main = Application::createForm<RecordingForm>();
        RecordingForm other;
        other.showForm();
        // An ordinary form's close runs FormClose once and leaves the form hidden.
        other.close();
        QCOMPARE(other.closes, 1);
        QVERIFY(!other.isVisible());

        // The main form ends the program even while it is hidden.
        QVERIFY(!main->isVisible());
        // Queued so that it runs once the loop below has started, since only a running loop can be
        // ended by the close.
        QTimer::singleShot(0, main, [main] { main->close(); });
        // Whatever else happens, the loop must not run for ever.
        QTimer limit;
        // Exiting with 1 makes a loop that never ended fail the comparison below instead of
        // hanging the run.
        limit.callOnTimeout([] { QCoreApplication::exit(1); });
        limit.start(5000);
        // 0 shows the loop was ended by the main form's close rather than by the limit.
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(main->closes, 1);
        delete main;
    }

    void pictureControl_draws_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");
        // The control is 80×60 on a blue parent; the picture is 40×30 red.
        QTest::newRow("natural size at the top-left") << false << false << QPoint(39, 29) << QPoint(41, 31);
        // (79, 59) is the control's last pixel, red only when the picture is stretched to cover
        // it; no outside point is checked.
        QTest::newRow("stretched to the control") << true << false << QPoint(79, 59) << QPoint(-1, -1);
        // With no picture the control draws nothing, so the parent's blue shows through.
        QTest::newRow("empty lets the parent show") << false << true << QPoint(-1, -1) << QPoint(10, 10);
    }
    void pictureControl_draws()
    {
        QFETCH(bool, stretch);
        QFETCH(bool, empty);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        QWidget parent;
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, Qt::blue);
        parent.setPalette(palette);
        parent.resize(100, 100);
        PictureControl control(&parent);
        control.setGeometry(0, 0, 80, 60);
        control.setStretch(stretch);
        if (!empty)
            control.setPicture(flatPicture(Qt::red));
        // Grabbing the parent renders its child control too, without either being shown.
        const QImage shown = parent.grab().toImage();
        if (inside.x() >= 0)
            QVERIFY(near(shown.pixelColor(inside), Qt::red));
        if (outside.x() >= 0)
            QVERIFY(near(shown.pixelColor(outside), Qt::blue));
    }

    void pictureControl_reportsADecodeErrorOnceThenDrawsEmpty()
    {
        PictureControl control;
        control.resize(40, 30);
        control.setPicture(Picture::fromJpeg(QByteArray("not a picture")));
        // Two paints of the same bad picture must give a single report.
        control.grab();
        control.grab();
        // The report may come after the grabs return, so the count is waited for.
        TRY_COMPARE(errors.size(), 1);
        QVERIFY(errors.first().startsWith("JPEG error #"));
        // A short wait lets any later duplicate report arrive before the count is checked again.
        QTest::qWait(20);
        QCOMPARE(errors.size(), 1);

        // A new picture is drawn again.
        control.setPicture(flatPicture(Qt::green));
        // A good picture set after a failed one is drawn as usual.
        QVERIFY(near(control.grab().toImage().pixelColor(5, 5), Qt::green));
    }

    // Caught where our layer calls the handler: an exception need not pass through Qt's code, and on some
    // machines cannot.
    void errorEscapingAHandler_isShownAndTheProgramGoesOn_data()
    {
        // Each row calls one handler directly with an event built here; whatever its hook or slot
        // throws must be reported to the sink and not leave the call.
        QTest::addColumn<std::function<void()>>("handle");
        QTest::newRow("a form shown") << std::function([] {
            FailingForm form;
            QShowEvent event;
            form.showEvent(&event);
        });
        QTest::newRow("a form closed") << std::function([] {
            FailingForm form;
            QCloseEvent event;
            form.closeEvent(&event);
        });
        QTest::newRow("a file dropped") << std::function([] {
            FailingForm form;
            QMimeData file;
            file.setUrls({QUrl::fromLocalFile(QStringLiteral("/photo.jpg"))});
            QDropEvent event(QPointF(2, 2), Qt::CopyAction, &file, Qt::LeftButton, Qt::NoModifier);
            form.dropEvent(&event);
        });
        QTest::newRow("a key down") << std::function([] {
            Opened<KeyField> field;
            // The slot throws from within the signal the handler emits, so the catch must cover
            // the emitted signal too.
            QObject::connect(&field, &KeyField::keyDown, &fail);
            QKeyEvent event(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
            field.keyPressEvent(&event);
        });
        QTest::newRow("a press on a picture") << std::function([] {
            Opened<PictureControl> control;
            QObject::connect(&control, &PictureControl::mousePressed, &fail);
            QMouseEvent event = mouseEvent(QEvent::MouseButtonPress);
            control.mousePressEvent(&event);
        });
        QTest::newRow("a move over the background") << std::function([] {
            Opened<MouseArea> area;
            QObject::connect(&area, &MouseArea::mouseMoved, &fail);
            QMouseEvent event = mouseEvent(QEvent::MouseMove, Qt::NoButton);
            area.mouseMoveEvent(&event);
        });
        QTest::newRow("a press on a button") << std::function([] {
            Opened<HoverButton> button;
            QObject::connect(&button, &HoverButton::mousePressed, &fail);
            QMouseEvent event = mouseEvent(QEvent::MouseButtonPress);
            button.mousePressEvent(&event);
        });
        QTest::newRow("a link clicked") << std::function([] {
            Opened<LinkLabel> label;
            label.resize(40, 10);
            QObject::connect(&label, &LinkLabel::clicked, &fail);
            // A press and a release inside the 40 by 10 label make up a click.
            QMouseEvent press = mouseEvent(QEvent::MouseButtonPress), release = mouseEvent(QEvent::MouseButtonRelease);
            label.mousePressEvent(&press);
            label.mouseReleaseEvent(&release);
        });
        QTest::newRow("a timer's tick") << std::function([] {
            OpenedTimer timer;
            QObject::connect(&timer, &QTimer::timeout, &fail);
            // The long interval keeps the timer from firing by itself, so the only tick is the one
            // delivered here.
            timer.start(60000);
            QTimerEvent event(timer.timerId());
            timer.timerEvent(&event);
        });
    }
    void errorEscapingAHandler_isShownAndTheProgramGoesOn()
    {
        QFETCH(std::function<void()>, handle);
        // An exception leaving the handler would end this test here instead of reaching the
        // comparison.
        handle();
        // Exactly one report, carrying the exception's message.
        QCOMPARE(errors, QStringList{"JPEG error #42"});
    }

    void clickInCode_runsTheHandlerOfADisabledButton()
    {
        QPushButton button;
        QSignalSpy clicks(&button, &QPushButton::clicked);
        button.setEnabled(false);
        // click() does nothing on a disabled button.
        button.click();
        QCOMPARE(clicks.count(), 0);
        // clickInCode emits clicked even though the button is disabled.
        clickInCode(button);
        QCOMPARE(clicks.count(), 1);
    }

    void virtualKeyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        // Arrows give 37 to 40 whatever modifiers are held; letters and digits give their
        // character's code.
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << 37;
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << 38;
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << 39;
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << 40;
        QTest::newRow("shift+left") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << 37;
        QTest::newRow("ctrl+down") << int(Qt::Key_Down) << int(Qt::ControlModifier) << 40;
        QTest::newRow("letter") << int(Qt::Key_Q) << 0 << int('Q');
        QTest::newRow("digit") << int(Qt::Key_7) << 0 << int('7');
        // Qt numbers these 0x25..0x28, the arrows' codes: they must not slide anything.
        QTest::newRow("percent") << int(Qt::Key_Percent) << int(Qt::ShiftModifier) << 0;
        QTest::newRow("ampersand") << int(Qt::Key_Ampersand) << 0 << 0;
        QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << 0 << 0;
        QTest::newRow("left parenthesis") << int(Qt::Key_ParenLeft) << 0 << 0;
        // Keys the program has no use for give 0.
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << 0;
    }
    void virtualKeyCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(int(virtualKeyCode(event)), code);
    }

    void keyField_reportsTheKeyThenHandlesItAsUsual()
    {
        KeyField field;
        QString textAtKeyDown = "unset";
        // Records the field's text at the moment keyDown is emitted.
        QObject::connect(&field, &KeyField::keyDown, [&](quint16) { textAtKeyDown = field.text(); });
        QSignalSpy keys(&field, &KeyField::keyDown);
        QTest::keyClick(&field, Qt::Key_X);
        // keyDown came before the field took the character.
        QCOMPARE(textAtKeyDown, QString());
        QCOMPARE(field.text(), QStringLiteral("x"));
        // Backspace still edits the field as usual.
        QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(field.text(), QString());
        QTest::keyClick(&field, Qt::Key_Up, Qt::ShiftModifier);
        // Shift does not change the up arrow's code, 38.
        QCOMPARE(keys.last().at(0).value<quint16>(), quint16(38));
    }

    void timer_switchingOnARunningTimerKeepsItsInterval()
    {
        Timer timer;
        // A precise timer keeps remainingTime close enough to its interval for the comparisons
        // below.
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1000);
        timer.switchOn();
        QTest::qWait(300);
        // About 700 ms remain after 300 ms of a 1000 ms interval.
        const int before = timer.remainingTime();
        // Switching on a timer already running does not restart it, so the remaining time can only
        // have shrunk.
        timer.switchOn();
        QVERIFY(timer.remainingTime() <= before);
        timer.switchOff();
        QVERIFY(!timer.isActive());
        // After being switched off, switching on starts a full interval again, longer than what
        // remained before.
        timer.switchOn();
        QVERIFY(timer.remainingTime() > before);
    }

    void preferXOnWayland_data()
    {
        // A null value is a variable that is not set.
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("asked");
        const QByteArray unset;
        // With both displays and no choice, X is asked for first and Wayland after it.
        QTest::newRow("Wayland with an X display") << unset << QByteArray(":0") << QByteArray("wayland-0")
                                                   << QByteArray("xcb;wayland");
        // An empty value is still the user's choice and is left alone.
        QTest::newRow("the user chose Qt's default") << QByteArray("") << QByteArray(":0")
                                                     << QByteArray("wayland-0") << QByteArray("");
        // Without an X display there is nothing to prefer, so the variable stays unset.
        QTest::newRow("Wayland without X") << unset << unset << QByteArray("wayland-0") << unset;
        QTest::newRow("X alone") << unset << QByteArray(":0") << unset << unset;
        // An empty Wayland display counts as none.
        QTest::newRow("X with an empty Wayland display") << unset << QByteArray(":0") << QByteArray("") << unset;
        QTest::newRow("the user chose Wayland") << QByteArray("wayland") << QByteArray(":0")
                                                << QByteArray("wayland-0") << QByteArray("wayland");
        QTest::newRow("the user chose offscreen") << QByteArray("offscreen") << QByteArray(":0")
                                                  << QByteArray("wayland-0") << QByteArray("offscreen");
    }
    void preferXOnWayland()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, asked);
        const std::array<const char*, 3> names{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
        // An empty optional marks a variable that was not set, so it is unset again afterwards
        // rather than set to empty.
        std::array<std::optional<QByteArray>, 3> saved;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (qEnvironmentVariableIsSet(names[i]))
                saved[i] = qgetenv(names[i]);
        }
        // A null value unsets the variable; an empty one sets it to empty.
        const auto set = [](const char* name, const QByteArray& value) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("QT_QPA_PLATFORM", chosen);
        set("DISPLAY", display);
        set("WAYLAND_DISPLAY", waylandDisplay);

        pilvoro::preferXOnWayland();
        // Whether the variable is set is read apart from its value, since qgetenv gives an empty
        // array both for an unset variable and an empty one.
        const bool isSet = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
        const QByteArray now = qgetenv("QT_QPA_PLATFORM");
        // Programs started later get back what the user had.
        pilvoro::withdrawXPreference();
        const bool isSetAfter = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
        const QByteArray after = qgetenv("QT_QPA_PLATFORM");
        // The environment is put back before any comparison, so a failing row leaves nothing
        // changed for later tests.
        for (std::size_t i = 0; i < names.size(); ++i)
            set(names[i], saved[i].value_or(QByteArray()));

        QCOMPARE(isSet, !asked.isNull());
        QCOMPARE(now, asked.isNull() ? QByteArray("") : asked);
        // After withdrawal the variable is as the row chose, unset again if it had been unset.
        QCOMPARE(isSetAfter, !chosen.isNull());
        QCOMPARE(after, chosen.isNull() ? QByteArray("") : chosen);
    }

    void fileNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("readable");
        QTest::newRow("UTF-8") << QByteArray("/home/me/gr\xc3\xbc\xc3\x9f""e.png")
                               << QStringLiteral("/home/me/grüße.png");
        // Bytes that do not form valid UTF-8 appear as \x and two capital hex digits.
        QTest::newRow("bytes of no UTF-8") << QByteArray("\xff\xfe.png") << "\\xFF\\xFE.png";
        QTest::newRow("a sequence cut short") << QByteArray("\xe2\x82.png") << "\\xE2\\x82.png";
        QTest::newRow("a sequence cut short by the end") << QByteArray("photo\xe2\x82") << "photo\\xE2\\x82";
        // An overlong encoding is refused even though it would decode to a character.
        QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << "\\xC0\\xAF";
        QTest::newRow("an encoded surrogate") << QByteArray("\xed\xa0\x80") << "\\xED\\xA0\\x80";
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << "\\xF4\\x90\\x80\\x80";
        // The highest code point is valid and kept as text.
        QTest::newRow("U+10FFFF") << QByteArray("\xf4\x8f\xbf\xbf") << QString::fromUcs4(U"\U0010FFFF");
        // U+1F480, whose second UTF-16 half is the one that keeps the byte 0x80 in text.
        QTest::newRow("a character beyond U+FFFF, then a stray byte")
            << QByteArray("\xf0\x9f\x92\x80\x80") << QString::fromUcs4(U"\U0001F480") + "\\x80";
        // Control characters would break the message's line or steer the terminal that shows it.
        QTest::newRow("a newline") << QByteArray("a\nb.png") << "a\\x0Ab.png";
        QTest::newRow("a terminal's escape") << QByteArray("\x1b[2Jx.png") << "\\x1B[2Jx.png";
        QTest::newRow("delete") << QByteArray("x\x7f.png") << "x\\x7F.png";
        QTest::newRow("a C1 control") << QByteArray("\xc2\x9b""2Jx.png") << "\\xC2\\x9B2Jx.png";
        // Only controls are escaped; other characters past ASCII stay as they are.
        QTest::newRow("a no-break space is no control") << QByteArray("a\xc2\xa0""b") << QStringLiteral("a\u00A0b");
    }
    void fileNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, readable);
        QCOMPARE(pilvoro::readableName(name), readable);
        // Through text and back, as a command line's words go through its parser.
        QCOMPARE(pilvoro::bytesOfText(pilvoro::textKeepingBytes(name)).toHex(' '), name.toHex(' '));
    }

    void topSplitter_keepsTheFullWidthOfItsParent()
    {
        QWidget parent;
        auto* bar = new TopSplitter(&parent);
        // The bar starts narrow; once the parent is shown, and again after it is resized, the bar
        // must span its full width while keeping its height of 5.
        bar->setGeometry(0, 0, 10, 5);
        parent.resize(640, 400);
        parent.show();
        TRY_COMPARE(bar->geometry(), QRect(0, 0, 640, 5));
        parent.resize(900, 400);
        TRY_COMPARE(bar->width(), 900);
    }

    // Qt turns every window right-to-left once a catalogue of its own writes the language so, as Hebrew's does.
    void windowsStayLeftToRight_whateverCatalogueQtReads()
    {
        QTranslator hebrew;
        // Fails when Qt's own Hebrew catalogue is not installed with Qt.
        QVERIFY(hebrew.load(QStringLiteral("qtbase_he"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        const QTemporaryDir noCatalogues;
        {
            // Built for Hebrew with a folder holding none of the program's catalogues, and kept
            // alive while Qt's catalogue is installed.
            const Translations translations({QStringLiteral("he")}, noCatalogues.path());
            QVERIFY(QCoreApplication::installTranslator(&hebrew));
            QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
            QWidget window;
            // A window created now must also be left to right.
            QCOMPARE(window.layoutDirection(), Qt::LeftToRight);
            // Removed before the translations object goes, so no catalogue stays installed for
            // later tests.
            QCoreApplication::removeTranslator(&hebrew);
        }
    }
};

int main(int argc, char** argv)
{
    // The program's own application object is made before any test runs, as the forms and event
    // loop in the tests need one.
    Application application(argc, argv);
    PlatformTest test;
    // qExec takes the test's own options from the command line.
    return QTest::qExec(&test, argc, argv);
}

#include "test_platform.moc"
