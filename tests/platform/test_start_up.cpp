// What start-up makes without Qt's image plug-ins: the icon read from its ICO, and the menu bar's extension
// icon made when first drawn; both must look exactly as Qt's own.
#include "ExtensionIconStyle.h"
#include "IcoFile.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVersionNumber>
#include <QtEndian>

#include <optional>

using namespace pilvoro;

namespace {

// What may be changed in an ICO holding one palette picture with its mask.
struct IcoLayout {
    int width = 32;
    int height = 32;
    int bitsPerPixel = 8;
    int coloursUsed = 0;  // 0: the full 256
    int colourIndexStep = 7;
    quint8 paletteFourthByte = 0;
    int images = 1;
    int heightInBitmap = 0;  // 0: twice the height, as the colour and mask rows need
};

void put16(QByteArray& bytes, quint16 value)
{
    // ICO and BMP fields are little-endian, so each value is converted before its bytes are
    // appended; put32 below does the same with four bytes.
    const quint16 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), 2);
}
void put32(QByteArray& bytes, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), 4);
}

// An ICO as a paint program writes one: its colours index a palette of different colours, its mask makes a
// diagonal pattern transparent.
QByteArray icoFile(const IcoLayout& layout)
{
    // A coloursUsed of 0 stands for 256 palette entries, both in this count and in the header
    // field written below.
    const int colours = layout.coloursUsed ? layout.coloursUsed : 256;
    // Each colour pixel takes one byte here, and rows are padded to a multiple of 4 bytes: a width
    // of 13 gives rows of 16 bytes.
    const int colourRow = (layout.width + 3) / 4 * 4;
    // The mask has one bit per pixel, with rows padded to 32 bits: a width of 13 gives (13 + 31) /
    // 32 * 4 = 4 bytes, and a width of 256 gives 32.
    const int maskRow = (layout.width + 31) / 32 * 4;
    QByteArray bitmap;
    // 40 is the size of the bitmap info header; the "bitmap header of another size" row changes it
    // to 108.
    put32(bitmap, 40);
    put32(bitmap, layout.width);
    // By default the height is doubled, so it spans both the colour rows and the mask rows.
    put32(bitmap, layout.heightInBitmap ? layout.heightInBitmap : 2 * layout.height);
    put16(bitmap, 1);
    put16(bitmap, layout.bitsPerPixel);
    // The compression field is 0, uncompressed; the "compressed" row overwrites it with 1 at
    // bitmapAt + 16.
    put32(bitmap, 0);
    put32(bitmap, colourRow * layout.height + maskRow * layout.height);
    put32(bitmap, 0);
    put32(bitmap, 0);
    put32(bitmap, layout.coloursUsed);
    put32(bitmap, 0);
    // Each palette entry is blue, green, red, then the fourth byte; the char casts wrap, so i * 37
    // is taken modulo 256.
    for (int i = 0; i < colours; ++i) {
        bitmap.append(char(i * 37));
        bitmap.append(char(255 - i));
        bitmap.append(char(i * 11 + 5));
        bitmap.append(char(layout.paletteFourthByte));
    }
    for (int y = 0; y < layout.height; ++y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < layout.width; ++x)
            row[x] = char((x * layout.colourIndexStep + y * 3) % colours);
        bitmap.append(row);
    }
    // A set mask bit marks a pixel transparent, and the most significant bit comes first. On row
    // 0, x = 0 sets 0x80 and x = 5 sets 0x04, both in byte 0.
    for (int y = 0; y < layout.height; ++y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < layout.width; ++x)
            if ((x + 2 * y) % 5 == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        bitmap.append(row);
    }

    QByteArray bytes;
    // The header is reserved 0, type 1 and the picture count. Each picture gets a 16-byte
    // directory entry pointing at its own copy of the same bitmap.
    put16(bytes, 0);
    put16(bytes, 1);
    put16(bytes, layout.images);
    // With one picture the bitmap starts at 6 + 16 = 22, which is bitmapAt.
    const int directory = 6 + 16 * layout.images;
    for (int i = 0; i < layout.images; ++i) {
        // The size and colour bytes keep only their low 8 bits. A width of 256 is written as 0,
        // and 257 colours is written as 1.
        bytes.append(char(layout.width & 0xff));
        bytes.append(char(layout.height & 0xff));
        bytes.append(char(layout.coloursUsed & 0xff));
        bytes.append('\0');
        put16(bytes, 1);
        put16(bytes, layout.bitsPerPixel);
        // The size sits 8 bytes into the entry, at offset 14 for the first one, and the offset at
        // 18. The rows at 222 and 223 overwrite these fields.
        put32(bytes, bitmap.size());
        put32(bytes, directory + i * bitmap.size());
    }
    for (int i = 0; i < layout.images; ++i)
        bytes.append(bitmap);
    return bytes;
}

QByteArray resourceBytes(const QString& path)
{
    QFile file(path);
    // A path that cannot be opened yields an empty array, which the test then treats like any
    // other bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage qtReading(const QByteArray& bytes)
{
    // The reader is forced to the "ico" format, so the result is a null image when Qt has no such
    // plug-in or refuses the bytes.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "ico");
    return reader.read();
}

QByteArray withDword(QByteArray bytes, qsizetype at, quint32 value)
{
    // The copy taken by value is changed; the caller's bytes stay as they were.
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

// Where the one bitmap starts in an icoFile().
constexpr qsizetype bitmapAt = 6 + 16;

// An icon drawn anew for each size and scale, as a desktop's icon theme draws its own, unlike Qt's icons of
// fixed pixmaps.
class DrawnIcon : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->fillRect(rect, Qt::darkCyan);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // Qt 6.8 asks by the size before scaling, earlier Qt by the size in device pixels; either way a theme draws
    // the pixels the scale needs.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        const QSize pixels = QLibraryInfo::version() >= QVersionNumber(6, 8) ? size * scale : size;
        // The pixmap is capped by actualSize at 24×24, so a request for 32 at scale 3 still yields
        // 24×24.
        QPixmap drawn(actualSize(pixels, QIcon::Normal, QIcon::Off));
        // The hue follows the scale (100 at 1x, 200 at 2x, 300 at 3x), so pixmaps made for
        // different scales differ in colour.
        drawn.fill(QColor::fromHsv(int(scale * 100) % 360, 255, 255));
        return drawn;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size.boundedTo({24, 24}); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{16, 16}, {24, 24}}; }
    // The engine holds no state, so a fresh one is an exact copy.
    QIconEngine* clone() const override { return new DrawnIcon; }
};

// A stand-in for the style Qt chose, counting how often the extension icon is asked of it; its icon is Qt's own
// or drawn, as the test chooses.
class CountingStyle : public QProxyStyle {
public:
    // The proxy's base is Fusion from the style factory, not the platform's default style.
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        // Every other icon passes through uncounted; only the extension button's icon is counted.
        if (icon != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        // The count rises on every request, whether Qt's icon or a DrawnIcon is returned.
        ++made;
        return drawn ? QIcon(new DrawnIcon) : QProxyStyle::standardIcon(icon, option, widget);
    }

    // The field is mutable because standardIcon is const.
    mutable int made = 0;
    bool drawn = false;
};

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT
    CountingStyle* chosen = nullptr;

private slots:
    void initTestCase()
    {
        // chosen is kept so each row can set drawn and read made. The ExtensionIconStyle wrapped
        // around it is the style every widget uses.
        chosen = new CountingStyle;
        QApplication::setStyle(new ExtensionIconStyle(chosen));
    }

    void paletteIco_readAsQtReadsIt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("the program's icon") << resourceBytes(QStringLiteral(":/pictures/pilvoro.ico"));
        QTest::newRow("32x32, 256 colours") << icoFile({});
        QTest::newRow("16 colours used") << icoFile({.width = 16, .height = 16, .coloursUsed = 16});
        // A width of 13 exercises padding in both the colour rows (16 bytes) and the mask rows (4
        // bytes).
        QTest::newRow("a width whose rows are padded") << icoFile({.width = 13, .height = 7, .colourIndexStep = 5});
        QTest::newRow("256x256, written as 0") << icoFile({.width = 256, .height = 256});
        QTest::newRow("palette entries with their fourth byte set") << icoFile({.paletteFourthByte = 0x80});
        QTest::newRow("1x1") << icoFile({.width = 1, .height = 1});
    }
    void paletteIco_readAsQtReadsIt()
    {
        QFETCH(QByteArray, bytes);
        const QImage qt = qtReading(bytes);
        // Qt must read every row, so each one is a valid palette ICO to compare against.
        QVERIFY(!qt.isNull());
        const std::optional<QImage> ours = readPaletteIco(bytes);
        QVERIFY(ours);
        // Checking the formats first reports a format mismatch before the whole images are
        // compared.
        QCOMPARE(ours->format(), qt.format());
        QCOMPARE(*ours, qt);
    }

    // What this reader does not take, or what lies about its sizes, is Qt's to read or refuse; nothing crashes.
    void otherIco_leftToQt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = icoFile({});
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not an ICO") << QByteArray("GIF89a and more bytes than a directory holds");
        // The bytes are cut off right where the bitmap would begin.
        QTest::newRow("only the directory") << good.left(bitmapAt);
        QTest::newRow("cut in the colour rows") << good.left(good.size() / 2);
        QTest::newRow("cut in the mask rows") << good.left(good.size() - 1);
        QTest::newRow("bitmap said to start past the end") << withDword(good, 18, quint32(good.size()) + 1);
        QTest::newRow("bitmap said to be larger than the file") << withDword(good, 14, 0xffffffff);
        QTest::newRow("bitmap header of another size") << withDword(good, bitmapAt, 108);
        QTest::newRow("bitmap wider than the directory says") << withDword(good, bitmapAt + 4, 33);
        QTest::newRow("bitmap of the colour rows' height alone") << icoFile({.heightInBitmap = 32});
        QTest::newRow("more than 256 colours") << icoFile({.coloursUsed = 257, .colourIndexStep = 1});
        // 40 header bytes plus 16 four-byte palette entries reach the first colour index. Setting
        // it to 0x20, index 32, points past the 16-entry palette.
        QTest::newRow("an index past a short palette") << icoFile({.coloursUsed = 16, .colourIndexStep = 1}).replace(
            bitmapAt + 40 + 16 * 4, 1, "\x20");
        QTest::newRow("compressed") << withDword(good, bitmapAt + 16, 1);
        QTest::newRow("4 bits a pixel") << icoFile({.bitsPerPixel = 4, .coloursUsed = 16});
        QTest::newRow("two pictures") << icoFile({.images = 2});
    }
    void otherIco_leftToQt()
    {
        QFETCH(QByteArray, bytes);
        // The palette reader must refuse every row, leaving each of these ICOs to Qt.
        QVERIFY(!readPaletteIco(bytes));

        // The bytes go into a temporary file because iconFromIco and QIcon both take a path.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("icon.ico"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QIcon ours = iconFromIco(path);
        const QIcon qt(path);
        // Whatever Qt makes of the file, be it a null icon, its sizes or its pixels, iconFromIco
        // must make the same.
        QCOMPARE(ours.isNull(), qt.isNull());
        QCOMPARE(ours.availableSizes(), qt.availableSizes());
        for (const QSize& size : qt.availableSizes())
            QCOMPARE(ours.pixmap(size).toImage(), qt.pixmap(size).toImage());
    }

    void theProgramsIcon_isItsOneSize()
    {
        const QIcon icon = iconFromIco(QStringLiteral(":/pictures/pilvoro.ico"));
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        // Qt's own reading of the same resource is the reference for the pixels.
        QCOMPARE(icon.pixmap(32, 32).toImage(), QImage(QStringLiteral(":/pictures/pilvoro.ico")));
    }

    // The » shows on a menu bar too narrow for its menus, at any scale.
    void extensionIcon_madeWhenFirstDrawn_asTheChosenStyleMakesIt_data()
    {
        QTest::addColumn<bool>("drawnIcon");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("Qt's, 16 px") << false << QSize(16, 16) << 1.0;
        QTest::newRow("Qt's, 16 px at 2x") << false << QSize(16, 16) << 2.0;
        QTest::newRow("Qt's, 32 px") << false << QSize(32, 32) << 1.0;
        QTest::newRow("Qt's, a tall slot at 2x") << false << QSize(8, 16) << 2.0;
        QTest::newRow("drawn, 16 px") << true << QSize(16, 16) << 1.0;
        QTest::newRow("drawn, 8 px at 2x") << true << QSize(8, 8) << 2.0;
        QTest::newRow("drawn, 16 px at 2x") << true << QSize(16, 16) << 2.0;
        QTest::newRow("drawn, 32 px at 3x") << true << QSize(32, 32) << 3.0;
    }
    void extensionIcon_madeWhenFirstDrawn_asTheChosenStyleMakesIt()
    {
        QFETCH(bool, drawnIcon);
        QFETCH(QSize, size);
        QFETCH(qreal, scale);
        // The style is shared across all the rows, so its settings and its count are reset for
        // each one.
        chosen->drawn = drawnIcon;
        chosen->made = 0;
        QWidget window;
        auto* menus = new QMenuBar(&window);
        // The extension button is found by the object name Qt gives it inside QMenuBar.
        auto* extension = menus->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(extension);
        // Building the menu bar must not yet ask the style for the icon.
        QCOMPARE(chosen->made, 0);

        // Asking directly counts one request, so the count is reset before the deferred icon is
        // tried.
        const QIcon direct = chosen->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, menus);
        chosen->made = 0;
        const QIcon deferred = extension->icon();
        QVERIFY(!deferred.isNull());
        // The first pixmap drawn from the deferred icon is what makes it, raising the count to
        // exactly 1.
        const QPixmap drawn = deferred.pixmap(size, scale);
        QCOMPARE(chosen->made, 1);
        const QPixmap expected = direct.pixmap(size, scale);
        QCOMPARE(drawn.devicePixelRatio(), expected.devicePixelRatio());
        QCOMPARE(drawn.toImage(), expected.toImage());
        QCOMPARE(deferred.actualSize(size), direct.actualSize(size));
        QCOMPARE(deferred.availableSizes(), direct.availableSizes());
        // Both icons paint into twice the slot, on identical transparent images.
        QImage painted(size * 2, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        QImage paintedDirectly = painted;
        {
            QPainter painter(&painted);
            deferred.paint(&painter, QRect(QPoint(), size * 2));
            QPainter directPainter(&paintedDirectly);
            direct.paint(&directPainter, QRect(QPoint(), size * 2));
        }
        QCOMPARE(painted, paintedDirectly);
        // Made once, for copies too.
        QIcon copy = deferred;
        // A copy shares the icon already made, so drawing it asks the style for nothing more.
        copy.pixmap(size, scale);
        QCOMPARE(chosen->made, 1);
    }
};

int main(int argc, char** argv)
{
    // The QApplication must exist before initTestCase sets the style and any widget is made.
    QApplication application(argc, argv);
    StartUpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_start_up.moc"
