// The picture helper as the game uses it: confined while it works, its faults and silences turned into
// messages, ended at once when given up, and its answer trusted in nothing.
#include "AddressSanitizer.h"
#include "Confinement.h"
#include "FormatFixtures.h"
#include "HeifFixtures.h"
#include "HelperProcesses.h"
#include "PictureAnswer.h"
#include "PictureFixtures.h"
#include "PictureKind.h"
#include "PictureReader.h"
#include "SlowMachine.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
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
    if (!finished.wait(waitMs(20000)))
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
        // A call the filter does not know, or one with arguments it does not allow.
        const auto stoppedAt = [](long call) {
            return QStringLiteral("pictures cannot be read safely here (the picture reader was stopped at system call %1)")
                .arg(call);
        };
        QTest::newRow("a photo") << photo << "";
        QTest::newRow("a cut-off photo") << photo.left(photo.size() / 2) << "the picture is damaged";
        // A sanitizer reports the fault and ends the helper itself, with an exit status.
        QTest::newRow("a crash") << "crash   " + photo
                                 << (builtWithAddressSanitizer ? "the picture is damaged"
                                                               : "the picture reader stopped (SIGSEGV)");
        QTest::newRow("more memory than the limit") << "memory  " + photo << "the picture reader stopped (SIGABRT)";
        QTest::newRow("a forbidden system call") << "socket  " + photo << "the picture reader stopped (SIGSYS)";
        QTest::newRow("a system call the filter does not know") << "chdir   " + photo << stoppedAt(SYS_chdir);
        QTest::newRow("more memory than the limit, shared") << "shared  " + photo
                                                            << "the picture reader stopped (SIGABRT)";
        QTest::newRow("no answer in time") << "hang    " + photo << "it took too long to read";
        // The player's file is only read, and no descriptor signals the game.
#ifdef SYS_fcntl64
        const long fcntlCall = SYS_fcntl64;
#else
        const long fcntlCall = SYS_fcntl;
#endif
        QTest::newRow("a write to a copy of the file") << "write 0 " + photo << stoppedAt(SYS_write);
        QTest::newRow("a lease on the file") << "lease 0 " + photo << stoppedAt(fcntlCall);
        QTest::newRow("a lock on the file") << "lock 0  " + photo << stoppedAt(fcntlCall);
        QTest::newRow("the game as the file's owner") << "owner 0 " + photo << stoppedAt(fcntlCall);
        QTest::newRow("the game as the messages' owner") << "owner 2 " + photo << stoppedAt(fcntlCall);
        QTest::newRow("signals as the messages drain") << "async 2 " + photo << stoppedAt(fcntlCall);
        QTest::newRow("a process of its own") << "fork    " + photo << "the picture reader stopped (SIGSYS)";
        QTest::newRow("a signal to the game") << "signal  " + photo << stoppedAt(SYS_tgkill);
        QTest::newRow("an endless answer") << "endless " + photo << "the picture is damaged";
        QTest::newRow("an answer of neither shape, then an exit") << "garbage " + photo << "the picture is damaged";
        // What the filter and the limits let through still works.
        QTest::newRow("held, then released") << "hold    " + photo << "";
        QTest::newRow("stopped and continued in a sleep") << "stopped " + photo << "";
        // The helper could not start them, and read the picture.
        QTest::newRow("thousands of threads") << "threads " + photo << "";
        // Taken as soon as it is whole, the helper ended: no waiting for the deadline.
        QTest::newRow("a whole answer, the pipe held open") << "answered" + photo << "";
    }
    void faultsAreMessages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const QByteArray tag = QTest::currentDataTag();
        if (builtWithAddressSanitizer && tag.startsWith("more memory"))
            QSKIP("a sanitizer build has no memory limit");
        if (geteuid() == 0 && tag == "thousands of threads")
            QSKIP("the kernel counts no threads against root's limit: the thread cap holds only for other users");
        if (builtWithAddressSanitizer && (problem.contains("system call") || tag == "a process of its own"))
            QSKIP("under a sanitizer the filter allows all but the forbidden calls, and processes for its reports");
        // Only the helper that hangs waits out its deadline; the others have one a slow machine keeps within.
        const bool hangs = problem == "it took too long to read";
        PictureReader reader(QStringLiteral(PILVORO_MISBEHAVING_HELPER), hangs ? 2s : waitFor(15s));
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
        TRY_VERIFY(runningChildren().isEmpty());
    }

    // Dies with the game, even while it hangs: started by a stand-in for the game, which is then killed.
    void diesWithTheGame()
    {
        // Orphaned, the helper is this process's to reap.
        QCOMPARE(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        const QByteArray path = QFile::encodeName(write(QStringLiteral("hanging"), "hang    " + photo));
        const QByteArray program = PILVORO_MISBEHAVING_HELPER;
        int ends[2];
        QCOMPARE(pipe(ends), 0);
        const pid_t game = fork();
        if (game == 0) {
            // Only calls that are safe after a fork.
            const pid_t helper = fork();
            if (helper == 0) {
                char parent[16] = {};
                char* digit = parent + sizeof parent - 1;
                for (pid_t left = getppid(); left > 0; left /= 10)
                    *--digit = char('0' + left % 10);
                const int file = open(path.constData(), O_RDONLY);
                dup2(file, STDIN_FILENO);
                const int none = open("/dev/null", O_WRONLY);
                dup2(none, STDOUT_FILENO);
                dup2(none, STDERR_FILENO);
                char* arguments[] = {const_cast<char*>(program.constData()), digit, nullptr};
                execv(arguments[0], arguments);
                _exit(127);
            }
            [[maybe_unused]] const ssize_t n = ::write(ends[1], &helper, sizeof helper);
            for (;;)
                pause();
        }
        ::close(ends[1]);
        pid_t helper = 0;
        QCOMPARE(::read(ends[0], &helper, sizeof helper), ssize_t(sizeof helper));
        ::close(ends[0]);
        // Confined and hanging; then the game goes.
        TRY_COMPARE(procLine(helper, "status", "Seccomp:"), QByteArray("Seccomp: 2"));
        kill(game, SIGKILL);
        QCOMPARE(waitpid(game, nullptr, 0), game);
        int status = 0;
        pid_t reaped = 0;
        for (QDeadlineTimer deadline(waitFor(5s)); reaped == 0 && !deadline.hasExpired(); QTest::qWait(10))
            reaped = waitpid(helper, &status, WNOHANG);
        if (reaped == 0)
            kill(helper, SIGKILL);
        QCOMPARE(reaped, helper);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGKILL);
        prctl(PR_SET_CHILD_SUBREAPER, 0);
    }

    // Every decoder reads under the filter and within the limits; what the memory cannot hold is refused.
    void everyFormatUnderTheFilter_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        const QImage pixels = fixtures::quadrants(800, 600);
        const QImage seeThrough = fixtures::quadrants(800, 600, Qt::transparent, QColor(0, 0, 0, 128));
        QTest::newRow("JPEG") << photo << "";
        QTest::newRow("progressive JPEG") << fixtures::jpegOf(pixels, fixtures::Coding::Progressive) << "";
        QTest::newRow("PNG") << fixtures::pngOf(seeThrough) << "";
        QTest::newRow("16-bit PNG") << fixtures::pngOf(pixels.convertToFormat(QImage::Format_RGBA64)) << "";
        QTest::newRow("HEIC") << fixtures::heifOf(pixels, heif_compression_HEVC) << "";
        QTest::newRow("AVIF") << fixtures::heifOf(seeThrough, heif_compression_AV1) << "";
        QTest::newRow("WebP") << fixtures::webpWithExif(fixtures::webpOf(pixels), fixtures::exifBlock(6).mid(6))
                              << "";
        QTest::newRow("WebP, lossless and transparent") << fixtures::webpOf(seeThrough, true) << "";
        QTest::newRow("WebP, animated") << fixtures::animatedWebpOf({pixels, seeThrough}) << "";
        QTest::newRow("JPEG XL") << fixtures::jxlOf(fixtures::noise(800, 600), 6) << "";
        QTest::newRow("TIFF in tiles") << fixtures::tiffOf(seeThrough, {.bitsPerSample = 16, .tiled = true}) << "";
        QTest::newRow("GIF") << fixtures::gifOf({pixels, seeThrough}, true) << "";
        QTest::newRow("BMP") << fixtures::bmpOf(pixels, 24) << "";
        // Told from its header: libjxl would need more than the helper's memory, and end the process.
        QTest::newRow("JPEG XL too large for the memory") << fixtures::jxlClaimingSize(7296, 5472, 4)
                                                          << "too large (7296×5472)";
    }
    void everyFormatUnderTheFilter()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        if (bytes.isEmpty())
            QSKIP("no encoder for this format here");
        if (builtWithAddressSanitizer && !problem.isEmpty())
            QSKIP("a sanitizer build has no memory limit");
        // Through the helper the game chooses for the file.
        PictureReader reader(QStringLiteral(PILVORO_PICTURE_HELPERS));
        const Read read = readThrough(reader, write(QStringLiteral("picture"), bytes));
        QCOMPARE(read.problem, problem);
        QCOMPARE(read.size, problem.isEmpty() ? QSize(600, 450) : QSize(0, 0));
    }

    // The light helper has neither libheif, libavif nor libjxl, which take a third of a helper's start; handed such
    // a file anyway, which the game never does, it says it does not read that format.
    void lightHelperWithoutHeifOrJpegXl_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        const QImage pixels = fixtures::quadrants(800, 600);
        QTest::newRow("JPEG") << photo << "";
        QTest::newRow("HEIC") << fixtures::heifOf(pixels, heif_compression_HEVC)
                              << "this picture helper does not read HEIF pictures";
        QTest::newRow("AVIF") << fixtures::heifOf(pixels, heif_compression_AV1)
                              << "this picture helper does not read AVIF pictures";
        QTest::newRow("JPEG XL") << fixtures::jxlOf(pixels) << "this picture helper does not read JPEG XL pictures";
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
        TRY_VERIFY((helper = runningChildren().value(0)) != 0);
        // Confined once it reads: wait until the filter is on.
        TRY_COMPARE(procLine(helper, "status", "Seccomp:"), QByteArray("Seccomp: 2"));
        QCOMPARE(procLine(helper, "status", "NoNewPrivs:"), QByteArray("NoNewPrivs: 1"));
        const QByteArray memory = QByteArray::number(quint64(addressSpaceLimit()));
        if (!builtWithAddressSanitizer)
            QCOMPARE(procLine(helper, "limits", "Max address space"),
                     "Max address space " + memory + ' ' + memory + " bytes");
        QCOMPARE(procLine(helper, "limits", "Max cpu time"), QByteArray("Max cpu time 60 60 seconds"));
        QCOMPARE(procLine(helper, "limits", "Max file size"), QByteArray("Max file size 0 0 bytes"));
        QCOMPARE(procLine(helper, "limits", "Max core file size"), QByteArray("Max core file size 0 0 bytes"));
        QCOMPARE(procLine(helper, "limits", "Max open files"), QByteArray("Max open files 32 32 files"));
        // The user's threads when it started, and a few hundred more.
        const QList<QByteArray> processes = procLine(helper, "limits", "Max processes").split(' ');
        QCOMPARE(processes.size(), 5);
        QVERIFY2(processes[2].toInt() > 0 && processes[2].toInt() < 1'000'000, processes[2].constData());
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
        TRY_VERIFY(runningChildren().isEmpty());
        QTest::qWait(100);
        QCOMPARE(finished.count(), 0);
    }

    void aNewReadEndsTheHelperOfTheLast()
    {
        PictureReader reader(QStringLiteral(PILVORO_MISBEHAVING_HELPER));
        reader.read(QFile::encodeName(write(QStringLiteral("held"), "hold    " + photo)));
        pid_t first = 0;
        TRY_VERIFY((first = runningChildren().value(0)) != 0);
        const Read second = readThrough(reader, write(QStringLiteral("photo.jpg"), photo));
        QCOMPARE(second.problem, QString());
        TRY_VERIFY(!runningChildren().contains(first));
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
        QByteArray seeThrough = good;
        for (qsizetype at = 24 + 3; at < seeThrough.size(); at += 4)
            seeThrough[at] = 0;  // each pixel's alpha, in memory order
        QTest::newRow("a picture with alpha 0") << seeThrough << "";
        QTest::newRow("a format left out") << refusal(Reason::LeftOut, qint64(PictureKind::JpegXl))
                                           << "this picture helper does not read JPEG XL pictures";
        QTest::newRow("a reason") << refusal(Reason::TooLarge, 40000, 30000) << "too large (40000×30000)";
        QTest::newRow("a file too large to hold") << refusal(Reason::FileTooLarge, qint64(300) << 20)
                                                  << "too large (300.0 MiB)";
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
        QTest::newRow("a file larger than the game opens")
            << refusal(Reason::FileTooLarge, maxPictureFileSize + 1) << "no answer";
        QTest::newRow("a confinement step out of range")
            << refusal(Reason::NotConfined, PictureProblem::Filter + 1, EINVAL) << "no answer";
        QTest::newRow("left out, not a picture's format") << refusal(Reason::LeftOut, qint64(PictureKind::CameraRaw))
                                                           << "no answer";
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
        // Opaque whatever the answer held: the word as stored, which pixel() would make opaque itself.
        if (problem.isEmpty())
            QCOMPARE(reinterpret_cast<const QRgb*>(picture->whole.constScanLine(449))[599], qRgb(0, 255, 0));
    }
};

QTEST_GUILESS_MAIN(TestPictureHelper)
#include "test_picture_helper.moc"
