// The picture helper: dies with the game, confines itself, reads the file on its standard input and answers.
#include "PictureHelper.h"

#include "Confinement.h"
#include "OptionalFormats.h"
#include "PictureAnswer.h"
#include "PlayerPicture.h"

#include <QFile>
#include <QImage>
#include <QThreadPool>

#include <malloc.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace pilvoro {

namespace {

// The answer, whole; a game that has gone away ends the helper with SIGPIPE.
bool writeAll(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, data, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

int answer(const PreparedPicture& prepared)
{
    return writeAll(answerOf(prepared)) ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Two processors of those it may run on: the thread pools of Qt and of the codecs size themselves by them.
void keepTwoProcessors()
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) <= 2)
        return;
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &two);
            ++kept;
        }
    sched_setaffinity(0, sizeof two, &two);
}

// Whatever opens files or sizes itself to the machine does so now, before the filter forbids it.
void prepareForConfinement()
{
    // Two malloc arenas and two threads in each pool hold on a machine of any size.
    mallopt(M_ARENA_MAX, 2);
    keepTwoProcessors();
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    prepareHeifDecoders();
    // Qt's image code sets itself up on first use.
    [[maybe_unused]] const QImage warm =
        QImage(8, 6, QImage::Format_ARGB32).scaled(4, 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

int runPictureHelper(const char* parentArgument, const std::function<void()>& confined)
{
    // Dies with the game; a game gone before this line is seen as another parent.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    char* end = nullptr;
    const long parent = parentArgument ? std::strtol(parentArgument, &end, 10) : 0;
    if (parent <= 0 || *end != '\0' || getppid() != pid_t(parent))
        return EXIT_FAILURE;

    prepareForConfinement();
    if (const PictureProblem problem = confine(); !problem.isNone())
        return answer({{}, problem});
    if (confined)
        confined();

    QFile file;
    if (!file.open(STDIN_FILENO, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return answer({{}, {PictureProblem::Reason::CannotRead}});
    return answer(preparePictureFile(file));
}

}  // namespace pilvoro
