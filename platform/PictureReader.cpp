// Reads a player's picture through the picture helper: the file is opened here once and the open file handed
// to a confined process, whose answer is trusted in nothing and whose failure is a message.
#include "PictureReader.h"

#include "ErrorMessages.h"
#include "PictureAnswer.h"
#include "PictureFile.h"
#include "PictureKind.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <utility>

namespace pilvoro {

namespace {

using Reason = PictureProblem::Reason;

constexpr int reapIntervalMs = 100;
// A helper that has closed its answer is asked after this often until it has ended.
constexpr int endIntervalMs = 5;

// The two ends of a pipe, closed with it.
struct Pipe {
    int read = -1, write = -1;
    int error = 0;
    Pipe()
    {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            error = errno;
            return;
        }
        read = ends[0];
        write = ends[1];
        // The game never waits on the helper.
        fcntl(read, F_SETFL, fcntl(read, F_GETFL) | O_NONBLOCK);
    }
    ~Pipe()
    {
        for (const int end : {read, write})
            if (end >= 0)
                ::close(end);
    }
    int takeRead() { return std::exchange(read, -1); }
    void closeWrite() { ::close(std::exchange(write, -1)); }
};

// Starts the helper with the file as its standard input, the answer pipe as its standard output and the
// message pipe as its standard error, and nothing else: no other descriptor, none of the game's environment, no
// path.
int spawnHelper(const QString& helper, int file, const Pipe& answer, const Pipe& messages, pid_t& pid)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, file, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, answer.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, messages.write, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // It checks that the game is still its parent once it has asked to die with it.
    const QByteArray program = QFile::encodeName(helper), parent = QByteArray::number(getpid());
    std::array<char*, 3> arguments{const_cast<char*>(program.constData()), const_cast<char*>(parent.constData()),
                                   nullptr};
    // Only glibc's own setting for large blocks in huge pages: a decoder's planes of a photo then cost a fault for
    // every 2 MB instead of every 4 kB, which on some machines is half of the reading.
    std::array<char*, 2> environment{const_cast<char*>("GLIBC_TUNABLES=glibc.malloc.hugetlb=1"), nullptr};
    const int error = posix_spawn(&pid, program.constData(), &actions, &attributes, arguments.data(),
                                  environment.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

// The picture helper in folder for the file: the one that reads every format for a HEIF or JPEG XL picture, the
// light one without their libraries for anything else. Only the file's first bytes are looked at, with pread,
// which leaves the file where the helper starts reading.
QString helperFor(const QString& folder, int file)
{
    QByteArray start(pictureKindBytes, Qt::Uninitialized);
    const ssize_t n = pread(file, start.data(), std::size_t(start.size()), 0);
    start.truncate(std::max<ssize_t>(n, 0));
    const PictureKind kind = pictureKind(start);
    const bool everyFormat = kind == PictureKind::Heif || kind == PictureKind::Avif || kind == PictureKind::JpegXl;
    return folder + (everyFormat ? QStringLiteral("/pilvoro-picture") : QStringLiteral("/pilvoro-picture-light"));
}

// The helpers beside the program (a build tree), otherwise where the package installs them.
QString installedHelpers()
{
    const QString beside = QCoreApplication::applicationDirPath();
    return QFileInfo(beside + QStringLiteral("/pilvoro-picture")).isExecutable() ? beside
                                                                                   : QStringLiteral(PILVORO_HELPER_FOLDER);
}

bool reaped(pid_t pid)
{
    int status;
    const pid_t result = waitpid(pid, &status, WNOHANG);
    return result == pid || (result < 0 && errno == ECHILD);
}

}  // namespace

// One picture being read: its helper, the two pipes it answers on, and how long it may take.
struct PictureReader::Reading {
    QByteArray path;
    quint64 serial = 0;
    pid_t helper = 0;
    int answer = -1, messages = -1;
    // Holds the notifiers and the deadline, which may be what is telling the reader to give up; a child of the
    // reader, so that it goes with the reader even if no event loop runs after it.
    QObject* watchers;
    QSocketNotifier* answerArrives = nullptr;
    QSocketNotifier* messagesArrive = nullptr;
    QTimer* deadline = nullptr;
    QByteArray bytes;

    Reading(QObject* reader, QByteArray path, quint64 serial)
        : path(std::move(path)), serial(serial), watchers(new QObject(reader))
    {
    }
    ~Reading()
    {
        // Nothing is watched once the descriptors close.
        for (QSocketNotifier* notifier : {answerArrives, messagesArrive})
            if (notifier)
                notifier->setEnabled(false);
        if (deadline)
            deadline->stop();
        watchers->deleteLater();
        for (const int end : {answer, messages})
            if (end >= 0)
                ::close(end);
    }
};

PictureReader::PictureReader(QString helper, std::chrono::milliseconds answerTimeout, QObject* parent)
    : QObject(parent), helper_(std::move(helper)), answerTimeout_(answerTimeout), reaper_(new QTimer(this))
{
    reaper_->setInterval(reapIntervalMs);
    connect(reaper_, &QTimer::timeout, this, [this] {
        std::erase_if(unreaped_, reaped);
        if (unreaped_.empty())
            reaper_->stop();
    });
}

PictureReader::~PictureReader()
{
    giveUp();
    // Whatever is not gone yet is left to the system: the program does not wait.
}

void PictureReader::read(const QByteArray& path)
{
    giveUp();
    current_ = std::make_unique<Reading>(this, path, ++reads_);
    Reading& reading = *current_;
    // Reported later, as an answer would be.
    const auto refuse = [this, serial = reading.serial](const PictureProblem& problem) {
        QMetaObject::invokeMethod(
            this,
            [this, serial, problem] {
                if (current_ && current_->serial == serial)
                    finish({{}, problem});
            },
            Qt::QueuedConnection);
    };

    const PictureFile file(path);
    if (!file.problem().isNone())
        return refuse(file.problem());
    Pipe answer, messages;
    if (answer.error || messages.error)
        return refuse({Reason::NoHelper, answer.error ? answer.error : messages.error});
    // Room for most of an answer at once, so that the helper seldom waits on the game; best effort.
    fcntl(answer.write, F_SETPIPE_SZ, 1 << 20);
    const QString helper = QFileInfo(helper_).isFile()
                               ? helper_
                               : helperFor(helper_.isEmpty() ? installedHelpers() : helper_, file.descriptor());
    if (const int error = spawnHelper(helper, file.descriptor(), answer, messages, reading.helper); error != 0) {
        reading.helper = 0;
        return refuse({Reason::NoHelper, error});
    }
    answer.closeWrite();
    messages.closeWrite();
    reading.answer = answer.takeRead();
    reading.messages = messages.takeRead();

    reading.answerArrives = new QSocketNotifier(reading.answer, QSocketNotifier::Read, reading.watchers);
    connect(reading.answerArrives, &QSocketNotifier::activated, reading.watchers, [this] { answerArrived(); });
    // Whatever the helper's libraries say is drained and dropped: the game's own line is what the player sees.
    reading.messagesArrive = new QSocketNotifier(reading.messages, QSocketNotifier::Read, reading.watchers);
    connect(reading.messagesArrive, &QSocketNotifier::activated, reading.watchers, [this] {
        char drained[4096];
        ssize_t n;
        while ((n = ::read(current_->messages, drained, sizeof drained)) > 0) {
        }
        if (n == 0 || errno != EAGAIN)
            current_->messagesArrive->setEnabled(false);
    });
    reading.deadline = new QTimer(reading.watchers);
    reading.deadline->setSingleShot(true);
    connect(reading.deadline, &QTimer::timeout, reading.watchers, [this] { finish({{}, {Reason::TookTooLong}}); });
    reading.deadline->start(answerTimeout_);
}

void PictureReader::answerArrived()
{
    Reading& reading = *current_;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(reading.answer, chunk, sizeof chunk);
        if (n > 0) {
            reading.bytes.append(chunk, n);
            if (reading.bytes.size() > largestAnswer())
                return finish({{}, {Reason::Damaged}});
        } else if (n == 0) {
            // The helper has closed its answer, most likely by ending; what it left is all there is.
            if (const std::optional<PreparedPicture> picture = pictureOfAnswer(reading.bytes))
                return finish(*picture);
            // Of neither shape: how the helper ended says more, once it has. The deadline still holds.
            reading.answerArrives->setEnabled(false);
            return awaitEnd();
        } else if (errno == EAGAIN) {
            return;
        } else if (errno != EINTR) {
            return finish({{}, {Reason::Damaged}});
        }
    }
}

void PictureReader::awaitEnd()
{
    Reading& reading = *current_;
    int status = 0;
    const pid_t ended = waitpid(reading.helper, &status, WNOHANG);
    if (ended == 0 || (ended < 0 && errno == EINTR)) {
        QTimer::singleShot(endIntervalMs, reading.watchers, [this, serial = reading.serial] {
            if (current_ && current_->serial == serial)
                awaitEnd();
        });
        return;
    }
    // Reaped, or no child of ours any more: its number may soon be another process's.
    reading.helper = 0;
    const bool signalled = ended > 0 && WIFSIGNALED(status);
    finish({{}, signalled ? PictureProblem{Reason::ReaderStopped, WTERMSIG(status)} : PictureProblem{Reason::Damaged}});
}

void PictureReader::finish(const PreparedPicture& picture)
{
    const QByteArray path = current_->path;
    giveUp();
    ErrorMessages::runHandler([&] { emit finished(path, picture); });
}

void PictureReader::giveUp()
{
    if (!current_)
        return;
    if (const pid_t helper = current_->helper; helper > 0) {
        kill(helper, SIGKILL);
        reapLater(helper);
    }
    current_.reset();
}

void PictureReader::reapLater(pid_t helper)
{
    if (reaped(helper))
        return;
    unreaped_.push_back(helper);
    reaper_->start();
}

}  // namespace pilvoro
