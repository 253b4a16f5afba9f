// The built program's command line: help, version and mistakes need no display and open no window.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The program under test, named by the test's environment.
QString program() { return qEnvironmentVariable("PILVORO_PROGRAM"); }

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QFile::exists(program()), "PILVORO_PROGRAM names no program"); }

    void answersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // a start of stdout; "-" for nothing at all
        QTest::addColumn<QString>("err");  // a start of stderr; "-" for nothing at all
        const QString usage = QStringLiteral("Usage: pilvoro [options] [picture]\n");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << "-";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << "-";
        QTest::newRow("help before a picture") << QStringList{"--help", "mine.jpg"} << 0 << usage << "-";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "pilvoro " PILVORO_VERSION "\n" << "-";
        QTest::newRow("-v") << QStringList{"-v"} << 0 << "pilvoro " PILVORO_VERSION "\n" << "-";
        QTest::newRow("unknown option") << QStringList{"--colour=red"} << 2 << "-"
                                        << "pilvoro: Unknown option 'colour'.\n\n" + usage;
        QTest::newRow("Qt's own option") << QStringList{"-platform", "xcb"} << 2 << "-"
                                         << "pilvoro: Unknown options: p, l, a, t, f, o, r, m.\n\n" + usage;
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
        QVERIFY(run.waitForFinished(10000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), status);
        const QString stdOut = QString::fromLocal8Bit(run.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(run.readAllStandardError());
        if (out == "-")
            QCOMPARE(stdOut, QString());
        else
            QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
        if (err == "-")
            QCOMPARE(stdErr, QString());
        else
            QVERIFY2(stdErr.startsWith(err), qPrintable(stdErr));
    }

    void aPictureThatCannotBeUsed_isNamedOnStderr_andTheGameGoesOn()
    {
        QTemporaryDir folder;
        const QString missing = folder.filePath(QStringLiteral("no photo.jpg"));
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        run.setProcessEnvironment(environment);
        run.start(program(), {missing});
        const QByteArray line = QStringLiteral("pilvoro: cannot use %1: no such file\n").arg(missing).toLocal8Bit();
        QByteArray err;
        for (int waited = 0; !err.contains(line) && waited < 100; ++waited) {
            run.waitForReadyRead(100);
            err += run.readAllStandardError();
        }
        QVERIFY2(err.contains(line), err.constData());
        QVERIFY(!run.waitForFinished(500));
        QCOMPARE(run.state(), QProcess::Running);
        run.kill();
        run.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)

#include "test_command_line.moc"
