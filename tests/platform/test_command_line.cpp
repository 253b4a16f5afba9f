// The built program's command line: help, version and mistakes need no display and open no window.
#include "CommandLine.h"
#include "SlowMachine.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

// The program under test, named by the test's environment.
QString program() { return qEnvironmentVariable("PILVORO_PROGRAM"); }

// The command line of these words after the program's name, read as the program reads its own.
pilvoro::CommandLine commandLineOf(const QByteArrayList& words)
{
    // The first word is the program's name, as the system gives it; each pointer aims into a word
    // of the list, so the words must outlive the call.
    std::vector<const char*> argv{"pilvoro"};
    for (const QByteArray& word : words)
        argv.push_back(word.constData());
    return pilvoro::readCommandLine(int(argv.size()), argv.data());
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Stops the whole run at once when the variable is unset or names no file, rather than failing
    // every row.
    void initTestCase() { QVERIFY2(QFile::exists(program()), "PILVORO_PROGRAM names no program"); }

    void answersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // a start of stdout; "-" for nothing at all
        QTest::addColumn<QString>("err");  // a start of stderr; "-" for nothing at all
        // Only the start of the output is compared, so the usage line is checked and the option
        // list after it may change.
        const QString usage = QStringLiteral("Usage: pilvoro [options] [picture]\n");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << "-";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << "-";
        QTest::newRow("help before a picture") << QStringList{"--help", "mine.jpg"} << 0 << usage << "-";
        // PILVORO_VERSION comes from the build, so the expected line follows whatever version the
        // program is built as.
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "pilvoro " PILVORO_VERSION "\n" << "-";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << "pilvoro " PILVORO_VERSION "\n" << "-";
        // A word after a single dash is one option, as after two.
        QTest::newRow("-help") << QStringList{"-help"} << 0 << usage << "-";
        QTest::newRow("-version") << QStringList{"-version"} << 0 << "pilvoro " PILVORO_VERSION "\n" << "-";
        // Mistakes exit with status 2 and print nothing to stdout; stderr gives the problem, a
        // blank line and then the usage.
        QTest::newRow("unknown option") << QStringList{"--colour=red"} << 2 << "-"
                                        << "pilvoro: Unknown option 'colour'.\n\n" + usage;
        // Qt's own -platform option is refused like any unknown one.
        QTest::newRow("Qt's own option") << QStringList{"-platform", "xcb"} << 2 << "-"
                                         << "pilvoro: Unknown option 'platform'.\n\n" + usage;
        // A picture after a bad size does not save the line: the size alone refuses it.
        QTest::newRow("a size too large") << QStringList{"--size", "9", "mine.jpg"} << 2 << "-"
                                          << "pilvoro: no board of size '9': give N or WxH, each from 2 to 8\n\n"
                                                 + usage;
        // The letters are read as one option named hv, not as -h then -v.
        QTest::newRow("letters are not options of their own") << QStringList{"-hv"} << 2 << "-"
                                                              << "pilvoro: Unknown option 'hv'.\n\n" + usage;
        // An empty word is a picture's name and is refused as one.
        QTest::newRow("empty picture name") << QStringList{""} << 2 << "-"
                                            << "pilvoro: the picture's name is empty\n\n" + usage;
        // After "--" every word is a picture, so the empty word is again an empty name, not an
        // option.
        QTest::newRow("empty name after --") << QStringList{"--", ""} << 2 << "-"
                                             << "pilvoro: the picture's name is empty\n\n" + usage;
        QTest::newRow("two pictures") << QStringList{"one.jpg", "two.jpg"} << 2 << "-"
                                      << "pilvoro: one picture at most, not 2\n\n" + usage;
    }
    void answersWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A program that went on to open a window would fail here, or hang until killed.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        run.setProcessEnvironment(environment);
        run.start(program(), arguments);
        // A run that does not finish in time fails here rather than hanging the test.
        QVERIFY(run.waitForFinished(waitMs(10000)));
        // NormalExit rules out a crash, which would leave an exit code of no meaning.
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), status);
        const QString stdOut = QString::fromLocal8Bit(run.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(run.readAllStandardError());
        // "-" asks for no output at all, so any stray text on that stream fails the row.
        if (out == "-")
            QCOMPARE(stdOut, QString());
        else
            QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
        if (err == "-")
            QCOMPARE(stdErr, QString());
        else
            QVERIFY2(stdErr.startsWith(err), qPrintable(stdErr));
    }

    // Read as the program reads its own command line, before any window.
    void boardSizes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("width");   // 0: refused
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("problem");

        // With no size given the board is 3 by 3 and no picture is named.
        QTest::newRow("no size: today's game") << QStringList{} << 3 << 3 << "" << "";
        QTest::newRow("--size 4") << QStringList{"--size", "4"} << 4 << 4 << "" << "";
        QTest::newRow("--size 5x3") << QStringList{"--size", "5x3"} << 5 << 3 << "" << "";
        // The separator may be x or X, and the value may follow "=" in the same word.
        QTest::newRow("--size=3X5") << QStringList{"--size=3X5"} << 3 << 5 << "" << "";
        QTest::newRow("-s 2x8") << QStringList{"-s", "2x8"} << 2 << 8 << "" << "";
        QTest::newRow("-s 8") << QStringList{"-s", "8"} << 8 << 8 << "" << "";
        QTest::newRow("3x3 given") << QStringList{"--size", "3x3"} << 3 << 3 << "" << "";
        QTest::newRow("with a picture after") << QStringList{"--size", "4", "photo.jpg"} << 4 << 4 << "photo.jpg" << "";
        QTest::newRow("with a picture before") << QStringList{"photo.jpg", "-s", "5x3"} << 5 << 3 << "photo.jpg" << "";
        // Each size given replaces the one before it.
        QTest::newRow("the last size counts") << QStringList{"-s", "2", "--size", "6x7"} << 6 << 7 << "" << "";

        const QString refused = QStringLiteral("no board of size '%1': give N or WxH, each from 2 to 8");
        // Values out of the range 2 to 8, half given, padded, signed or oddly separated are all
        // refused, each quoted in the message as given.
        for (const char* value : {"9", "1x3", "3x1", "4x", "x4", "abc", "4x4x4", "", "0", "10", "44", "4 x 4", "4*4",
                                  " 4", "4x9", "-4"})
            QTest::addRow("refused: '%s'", value) << QStringList{QStringLiteral("--size=%1").arg(QLatin1String(value))}
                                                  << 0 << 0 << "" << refused.arg(QLatin1String(value));
        // A line's end is no end of the value.
        QTest::newRow("refused: 4 and a newline") << QStringList{"--size", "4\n"} << 0 << 0 << "" << refused.arg("4\\x0A");
        QTest::newRow("refused: 5x3 and a newline") << QStringList{"-s", "5x3\n"} << 0 << 0 << ""
                                                    << refused.arg("5x3\\x0A");
        // A missing value gets its own message rather than the board-size one.
        QTest::newRow("refused: no value") << QStringList{"--size"} << 0 << 0 << ""
                                           << "Missing value after '--size'.";
        QTest::newRow("refused: -s without a value") << QStringList{"-s"} << 0 << 0 << ""
                                                     << "Missing value after '-s'.";
    }
    void boardSizes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, picture);
        QFETCH(QString, problem);

        // Each argument is turned into bytes in the local encoding, as the system would hand them
        // to main.
        QByteArrayList words;
        for (const QString& argument : arguments)
            words << argument.toLocal8Bit();
        const pilvoro::CommandLine command = commandLineOf(words);
        // A width of 0 marks a row the program must refuse with status 2, its message and then the
        // usage.
        if (width == 0) {
            QCOMPARE(command.exitStatus, std::optional<int>(2));
            QVERIFY2(command.text.startsWith("pilvoro: " + problem + "\n\nUsage: pilvoro [options] [picture]\n"),
                     qPrintable(command.text));
            return;
        }
        // An empty status means the program goes on to play, with the board and picture taken from
        // the line.
        QCOMPARE(command.exitStatus, std::nullopt);
        QCOMPARE(command.width, width);
        QCOMPARE(command.height, height);
        // The picture is kept as bytes, so the expected name is compared in UTF-8.
        QCOMPARE(command.picture, picture.toUtf8());
    }

    // A mistake quotes the words it was given readably, whatever their bytes.
    void mistakes_quoteTheirWordsReadably_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QString>("problem");
        // Bytes that are not UTF-8, or are control characters, appear as \x and two capital hex
        // digits, so the message stays printable.
        QTest::newRow("a size of no UTF-8") << QByteArrayList{"--size=4\xff"}
                                            << "no board of size '4\\xFF': give N or WxH, each from 2 to 8";
        QTest::newRow("an option of no UTF-8") << QByteArrayList{"--\xe9t\xe9"} << "Unknown option '\\xE9t\\xE9'.";
        QTest::newRow("an option with a terminal's escape") << QByteArrayList{"--\x1b[2J"}
                                                            << "Unknown option '\\x1B[2J'.";
    }
    void mistakes_quoteTheirWordsReadably()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QString, problem);
        const pilvoro::CommandLine command = commandLineOf(arguments);
        QCOMPARE(command.exitStatus, std::optional<int>(2));
        QVERIFY2(command.text.startsWith("pilvoro: " + problem + "\n\n"), qPrintable(command.text));
    }

    // A name is the bytes the system gave, whether or not they are UTF-8.
    void pictureName_isKeptAsBytes_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArray>("picture");
        // The name is never decoded, so words that are not UTF-8 come back with the same bytes.
        QTest::newRow("UTF-8") << QByteArrayList{"gr\xc3\xbc\xc3\x9f""e.png"}
                               << QByteArray("gr\xc3\xbc\xc3\x9f""e.png");
        QTest::newRow("not UTF-8") << QByteArrayList{"\xff\xfe.png"} << QByteArray("\xff\xfe.png");
        QTest::newRow("not UTF-8, after a size") << QByteArrayList{"-s", "4", "photos/\xe9t\xe9.jpg"}
                                                 << QByteArray("photos/\xe9t\xe9.jpg");
        // After "--" a word starting with a dash is a picture's name, not an option.
        QTest::newRow("not UTF-8, starting with a dash") << QByteArrayList{"--", "-\xff.png"}
                                                         << QByteArray("-\xff.png");
        // What a decoder that let surrogates through would turn into other bytes.
        QTest::newRow("an encoded surrogate") << QByteArrayList{"\xed\xb3\xbf.png"} << QByteArray("\xed\xb3\xbf.png");
        // U+1F480, whose second UTF-16 half is the one that keeps the byte 0x80.
        QTest::newRow("a character beyond U+FFFF") << QByteArrayList{"\xf0\x9f\x92\x80\xbf.png"}
                                                   << QByteArray("\xf0\x9f\x92\x80\xbf.png");
    }
    void pictureName_isKeptAsBytes()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArray, picture);
        const pilvoro::CommandLine command = commandLineOf(arguments);
        QCOMPARE(command.exitStatus, std::nullopt);
        // Comparing hex makes a mismatch show the differing bytes in the failure message.
        QCOMPARE(command.picture.toHex(' '), picture.toHex(' '));
    }

    void aPictureThatCannotBeUsed_isNamedOnStderr_andTheGameGoesOn()
    {
        // The temporary folder starts empty, so the name inside it does not exist; its space must
        // reach the message unchanged.
        QTemporaryDir folder;
        const QString missing = folder.filePath(QStringLiteral("no photo.jpg"));
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the game open its window with no display, so the run gets
        // past the command line and into the game.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        run.setProcessEnvironment(environment);
        run.start(program(), {missing});
        const QByteArray line = QStringLiteral("pilvoro: cannot use %1: no such file\n").arg(missing).toLocal8Bit();
        QByteArray err;
        // Reads stderr in slices of at most 100 ms until the line appears or the deadline passes,
        // since the message may arrive in pieces.
        for (const QDeadlineTimer deadline(waitMs(10000)); !err.contains(line) && !deadline.hasExpired();) {
            run.waitForReadyRead(100);
            err += run.readAllStandardError();
        }
        QVERIFY2(err.contains(line), err.constData());
        // The program must still be running half a second later: a picture it cannot use does not
        // end the game.
        QVERIFY(!run.waitForFinished(500));
        QCOMPARE(run.state(), QProcess::Running);
        // Killed and reaped here, so no process outlives the test.
        run.kill();
        run.waitForFinished();
    }
};

// No QApplication is made: the program runs as its own process and the parser is called directly.
QTEST_GUILESS_MAIN(CommandLineTest)

#include "test_command_line.moc"
