// The picture helper as the game uses it: confined while it works, its faults and silences turned into
// messages, ended at once when given up, and its answer trusted in nothing.
#include "AddressSanitizer.h"
#include "FormatFixtures.h"
#include "HeifFixtures.h"
#include "HelperProcesses.h"
#include "PictureAnswer.h"
#include "PictureFixtures.h"
#include "PictureReader.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

using namespace pilvoro;
using namespace std::chrono_literals;

namespace {

QByteArray procFile(pid_t pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The line of /proc/PID/status or /proc/PID/limits that starts with key, spaces run together.
QByteArray procLine(pid_t pid, const char* file, const char* key)
{
    for (const QByteArray& line : procFile(pid, file).split('\n'))
        if (line.startsWith(key))
            return line.simplified();
    return {};
}

struct Read {
    QString problem;  // empty: the picture was used
    QSize size;
};

// Reads one file through a reader and waits for its answer.
Read readThrough(PictureReader& reader, const QString& path)
{
    QSignalSpy finished(&reader, &PictureReader::finished);
    reader.read(QFile::encodeName(path));
    if (!finished.wait(20000))
        return {QStringLiteral("no answer"), {}};
    const auto picture = finished.first().at(1).value<PreparedPicture>();
    return {picture.problem.text(), picture.whole.size()};
}

}  // namespace

class TestPictureHelper : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QByteArray photo;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<PreparedPicture>();
        if (const QString reason = filterNeverWatchedHere(QStringLiteral(PILVORO_PICTURE_HELPERS)); !reason.isEmpty())
            QSKIP(qPrintable(reason));
        photo = fixtures::jpegOf(fixtures::quadrants(800, 600));
    }

    void faultsAreMessages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::newRow("a photo") << photo << "";
        QTest::newRow("a cut-off photo") << photo.left(photo.size() / 2) << "the picture is damaged";
        // A sanitizer reports the fault and ends the helper itself, with an exit status.
        QTest::newRow("a crash") << "crash   " + photo
                                 << (builtWithAddressSanitizer ? "the picture is damaged"
                                                               : "the picture reader stopped (SIGSEGV)");
        QTest::newRow("more memory than the limit") << "memory  " + photo << "the picture reader stopped (SIGABRT)";
        QTest::newRow("a forbidden system call") << "socket  " + photo << "the picture reader stopped (SIGSYS)";
        QTest::newRow("a system call the filter does not know")
            << "chdir   " + photo
            << QStringLiteral("pictures cannot be read safely here (the picture reader was stopped at system call %1)")
                   .arg(SYS_chdir);
        QTest::newRow("no answer in time") << "hang    " + photo << "it took too long to read";
        QTest::newRow("an answer of neither shape, then an exit") << "garbage " + photo << "the picture is damaged";
        // What the filter and the limits let through still works.
        QTest::newRow("held, then released") << "hold    " + photo << "";
    }
    void faultsAreMessages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        if (builtWithAddressSanitizer && QByteArray(QTest::currentDataTag()).startsWith("more memory"))
            QSKIP("a sanitizer build has no memory limit");
        if (builtWithAddressSanitizer && problem.contains("system call"))
            QSKIP("under a sanitizer the filter allows all but the forbidden calls");
        PictureReader reader(QStringLiteral(PILVORO_MISBEHAVING_HELPER), 2s);
        const QString path = write(QStringLiteral("picture"), bytes);
        std::atomic<bool> done = false;
        // A held helper is let go as soon as it is there.
        std::thread release([&] {
            while (!done) {
                releaseHeldHelpers();
                std::this_thread::sleep_for(20ms);
            }
        });
        const Read read = readThrough(reader, path);
        done = true;
        release.join();
        QCOMPARE(read.problem, problem);
        QCOMPARE(read.size, problem.isEmpty() ? QSize(600, 450) : QSize(0, 0));
        QTRY_VERIFY(runningChildren().isEmpty());
    }

    // Every decoder reads under the filter and within the limits.
    void everyFormatUnderTheFilter_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QImage pixels = fixtures::quadrants(800, 600);
        const QImage seeThrough = fixtures::quadrants(800, 600, Qt::transparent, QColor(0, 0, 0, 128));
        QTest::newRow("JPEG") << photo;
        QTest::newRow("progressive JPEG") << fixtures::jpegOf(pixels, fixtures::Coding::Progressive);
        QTest::newRow("PNG") << fixtures::pngOf(seeThrough);
        QTest::newRow("16-bit PNG") << fixtures::pngOf(pixels.convertToFormat(QImage::Format_RGBA64));
        QTest::newRow("HEIC") << fixtures::heifOf(pixels, heif_compression_HEVC);
        QTest::newRow("AVIF") << fixtures::heifOf(seeThrough, heif_compression_AV1);
        QTest::newRow("WebP") << fixtures::webpWithExif(fixtures::webpOf(pixels), fixtures::exifBlock(6).mid(6));
        QTest::newRow("WebP, lossless and transparent") << fixtures::webpOf(seeThrough, true);
        QTest::newRow("WebP, animated") << fixtures::animatedWebpOf({pixels, seeThrough});
        QTest::newRow("JPEG XL") << fixtures::jxlOf(fixtures::noise(800, 600), 6);
        QTest::newRow("TIFF in tiles") << fixtures::tiffOf(seeThrough, {.bitsPerSample = 16, .tiled = true});
        QTest::newRow("GIF") << fixtures::gifOf({pixels, seeThrough}, true);
        QTest::newRow("BMP") << fixtures::bmpOf(pixels, 24);
    }
    void everyFormatUnderTheFilter()
    {
        QFETCH(QByteArray, bytes);
        if (bytes.isEmpty())
            QSKIP("no encoder for this format here");
        // Through the helper the game chooses for the file.
        PictureReader reader(QStringLiteral(PILVORO_PICTURE_HELPERS));
        const Read read = readThrough(reader, write(QStringLiteral("picture"), bytes));
        QCOMPARE(read.problem, QString());
        QCOMPARE(read.size, QSize(600, 450));
    }

    // The light helper has neither libheif nor libjxl; handed such a file anyway, which the game never does, it
    // says the picture is damaged.
    void lightHelperWithoutHeifOrJpegXl_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        const QImage pixels = fixtures::quadrants(800, 600);
        QTest::newRow("JPEG") << photo << "";
        QTest::newRow("HEIC") << fixtures::heifOf(pixels, heif_compression_HEVC) << "the picture is damaged";
        QTest::newRow("JPEG XL") << fixtures::jxlOf(pixels) << "the picture is damaged";
    }
    void lightHelperWithoutHeifOrJpegXl()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        if (bytes.isEmpty())
            QSKIP("no encoder for this format here");
        PictureReader reader(QStringLiteral(PILVORO_LIGHT_PICTURE_HELPER));
        QCOMPARE(readThrough(reader, write(QStringLiteral("picture"), bytes)).problem, problem);
    }

    void confinedWhileItWorks()
    {
        PictureReader reader(QStringLiteral(PILVORO_MISBEHAVING_HELPER));
        reader.read(QFile::encodeName(write(QStringLiteral("hanging"), "hang    " + photo)));
        pid_t helper = 0;
        QTRY_VERIFY((helper = runningChildren().value(0)) != 0);
        // Confined once it reads: wait until the filter is on.
        QTRY_COMPARE(procLine(helper, "status", "Seccomp:"), QByteArray("Seccomp: 2"));
        QCOMPARE(procLine(helper, "status", "NoNewPrivs:"), QByteArray("NoNewPrivs: 1"));
        if (!builtWithAddressSanitizer)
            QCOMPARE(procLine(helper, "limits", "Max data size"), QByteArray("Max data size 536870912 536870912 bytes"));
        QCOMPARE(procLine(helper, "limits", "Max core file size"), QByteArray("Max core file size 0 0 bytes"));
        QCOMPARE(procLine(helper, "limits", "Max open files"), QByteArray("Max open files 32 32 files"));
        // None of the game's environment: only glibc's setting for large blocks.
        QCOMPARE(procFile(helper, "environ"), QByteArray("GLIBC_TUNABLES=glibc.malloc.hugetlb=1", 38));
        // The file, the answer and the messages; nothing else of the game's.
        QCOMPARE(QDir(QStringLiteral("/proc/%1/fd").arg(helper)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList({"0", "1", "2"}));
        QCOMPARE(QFile::symLinkTarget(QStringLiteral("/proc/%1/fd/0").arg(helper)), folder.filePath("hanging"));
        QVERIFY(reader.isReading());

        // Given up: ended at once and never reported.
        QSignalSpy finished(&reader, &PictureReader::finished);
        reader.giveUp();
        QVERIFY(!reader.isReading());
        QTRY_VERIFY(runningChildren().isEmpty());
        QTest::qWait(100);
        QCOMPARE(finished.count(), 0);
    }

    void aNewReadEndsTheHelperOfTheLast()
    {
        PictureReader reader(QStringLiteral(PILVORO_MISBEHAVING_HELPER));
        reader.read(QFile::encodeName(write(QStringLiteral("held"), "hold    " + photo)));
        pid_t first = 0;
        QTRY_VERIFY((first = runningChildren().value(0)) != 0);
        const Read second = readThrough(reader, write(QStringLiteral("photo.jpg"), photo));
        QCOMPARE(second.problem, QString());
        QTRY_VERIFY(!runningChildren().contains(first));
    }

    // The file's name pointing at a picture and at a pipe by turns: each read judges what it opened, and none
    // waits for a writer that never comes.
    void aNameThatTurnsIntoAPipe()
    {
        const QString picture = write(QStringLiteral("real.jpg"), photo);
        const QString pipe = folder.filePath(QStringLiteral("pipe"));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString name = folder.filePath(QStringLiteral("flipping.jpg"));
        std::atomic<bool> done = false;
        std::thread flipping([&] {
            const QString swap = folder.filePath(QStringLiteral("swap"));
            for (bool toPipe = true; !done; toPipe = !toPipe) {
                QFile::remove(swap);
                QFile::link(toPipe ? pipe : picture, swap);
                std::rename(QFile::encodeName(swap).constData(), QFile::encodeName(name).constData());
            }
        });
        PictureReader reader(QStringLiteral(PILVORO_PICTURE_HELPER));
        QStringList problems;
        for (int read = 0; read < 20; ++read)
            problems << readThrough(reader, name).problem;
        done = true;
        flipping.join();
        for (const QString& problem : problems)
            QVERIFY2(problem.isEmpty() || problem == "not a picture" || problem == "no such file", qPrintable(problem));
    }

    void answersAreTrustedInNothing_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("problem");  // empty: the picture; "no answer": the game goes by the helper's end
        QImage green(600, 450, QImage::Format_RGB32);
        green.fill(Qt::green);
        const QByteArray good = answerOf({green, {}});
        const auto refusal = [](PictureProblem::Reason reason, qint64 first = 0, qint64 second = 0) {
            return answerOf({{}, {reason, first, second}});
        };
        using Reason = PictureProblem::Reason;
        QTest::newRow("a picture") << good << "";
        QTest::newRow("a reason") << refusal(Reason::TooLarge, 40000, 30000) << "too large (40000×30000)";
        QTest::newRow("unconfined") << refusal(Reason::NotConfined, PictureProblem::Filter, EINVAL)
                                    << "pictures cannot be read safely here (no system-call filter: Invalid argument)";
        QTest::newRow("stopped at a call") << refusal(Reason::StoppedAtCall, 140)
                                           << "pictures cannot be read safely here (the picture reader was stopped "
                                              "at system call 140)";
        QTest::newRow("the decoder's own word") << refusal(Reason::Damaged) << "the picture is damaged";
        QTest::newRow("a call out of range") << refusal(Reason::StoppedAtCall, -1) << "no answer";
        QTest::newRow("a signal only the game sees") << refusal(Reason::ReaderStopped, SIGSEGV)
                                                     << "no answer";
        QTest::newRow("nothing") << QByteArray() << "no answer";
        QTest::newRow("a picture cut short") << good.chopped(1) << "no answer";
        QTest::newRow("a picture too long") << good + 'x' << "no answer";
        QTest::newRow("a reason and more") << refusal(Reason::Damaged) + good.mid(24) << "no answer";
        QTest::newRow("another mark") << "X" + good.mid(1) << "no answer";
        QTest::newRow("an unknown reason") << refusal(Reason(99)) << "no answer";
        QTest::newRow("a reason only the game gives") << refusal(Reason::TookTooLong) << "no answer";
        QTest::newRow("a size out of range") << refusal(Reason::TooSmall, -1, 5) << "no answer";
        QTest::newRow("figures where none belong") << refusal(Reason::NotAPicture, 1) << "no answer";
    }
    void answersAreTrustedInNothing()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, problem);
        const std::optional<PreparedPicture> picture = pictureOfAnswer(answer);
        QCOMPARE(picture ? picture->problem.text() : QStringLiteral("no answer"), problem);
        if (!picture)
            return;
        QCOMPARE(picture->whole.size(), problem.isEmpty() ? QSize(600, 450) : QSize(0, 0));
        if (problem.isEmpty())
            QCOMPARE(picture->whole.pixel(599, 449), qRgb(0, 255, 0));
    }
};

QTEST_GUILESS_MAIN(TestPictureHelper)
#include "test_picture_helper.moc"
