// Times preparing a player's picture from a file's bytes in memory, repeated, the median, beside the naive way:
// a full-size decode, then the same crop and smooth scale. Prints one line a file for bench/picture.sh. With
// "judge", times preparing each file once from its path and prints the reason it was refused. With "helper",
// times one file from the request to the prepared picture as the game reads it, through the picture helper,
// beside reading it in this process, and gives the helper's peak memory. With "start", times programs from
// start to end.
#include "PictureReader.h"
#include "PlayerPicture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QImage>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>  // jpeglib.h uses FILE and size_t without including their headers
#include <jpeglib.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Full size into 32-bit pixels, with libjpeg's default IDCT and upsampling, as we decode.
QImage decodeFullSize(const QByteArray& bytes)
{
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&cinfo);
    QImage image(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return image;
}

QImage naive(const QByteArray& bytes)
{
    const QImage full = decodeFullSize(bytes);
    const int unit = std::min(full.width() / 4, full.height() / 3);
    const QRect crop((full.width() - 4 * unit) / 2, (full.height() - 3 * unit) / 2, 4 * unit, 3 * unit);
    return full.copy(crop).scaled(600, 450, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ours(const QByteArray& bytes)
{
    const pilvoro::PreparedPicture prepared = pilvoro::preparePictureData(bytes);
    if (!prepared.problem.isNone()) {
        std::fprintf(stderr, "cannot use the picture: %s\n", qPrintable(prepared.problem.text()));
        std::exit(1);
    }
    return prepared.whole;
}

double milliseconds(QImage (*prepare)(const QByteArray&), const QByteArray& bytes)
{
    const auto start = std::chrono::steady_clock::now();
    const QImage whole = prepare(bytes);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    if (whole.size() != QSize(600, 450))
        std::exit(1);
    return elapsed.count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int judge(int count, char** paths)
{
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const pilvoro::PreparedPicture prepared = pilvoro::preparePicture(paths[i]);
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("%s %.3f %s\n", paths[i], elapsed.count(),
                    prepared.problem.isNone() ? "used" : qPrintable(prepared.problem.text()));
    }
    return 0;
}

// helper: the picture helper; path: the file. Prints: in_process_ms helper_ms helper_peak_kB.
int throughTheHelper(int argc, char** argv, const char* helper, int rounds, const char* path)
{
    QCoreApplication application(argc, argv);
    pilvoro::PictureReader reader(QString::fromLocal8Bit(helper));
    const QByteArray name = path;
    const auto inProcess = [&] {
        const auto start = std::chrono::steady_clock::now();
        const pilvoro::PreparedPicture prepared = pilvoro::preparePicture(name);
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        return prepared.problem.isNone() ? elapsed.count() : -1.0;
    };
    const auto confined = [&] {
        QEventLoop loop;
        bool used = false;
        const auto connection = QObject::connect(&reader, &pilvoro::PictureReader::finished,
                                                 [&](const QByteArray&, const pilvoro::PreparedPicture& prepared) {
                                                     used = prepared.problem.isNone();
                                                     loop.quit();
                                                 });
        const auto start = std::chrono::steady_clock::now();
        reader.read(name);
        loop.exec();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        QObject::disconnect(connection);
        return used ? elapsed.count() : -1.0;
    };
    inProcess();
    confined();
    std::vector<double> inProcessMs, confinedMs;
    for (int round = 0; round < rounds; ++round) {
        inProcessMs.push_back(inProcess());
        confinedMs.push_back(confined());
    }
    if (std::min(*std::min_element(inProcessMs.begin(), inProcessMs.end()),
                 *std::min_element(confinedMs.begin(), confinedMs.end())) < 0) {
        std::fprintf(stderr, "cannot use %s\n", path);
        return 1;
    }
    // Every helper reaped, so that its peak is counted among this process's children.
    while (wait(nullptr) > 0 || errno == EINTR) {
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    std::printf("%.2f %.2f %ld\n", median(inProcessMs), median(confinedMs), children.ru_maxrss);
    return 0;
}

// Prints the median time from starting each program to its end, in ms, a line each.
int startToEnd(int rounds, int count, char** programs)
{
    for (int i = 0; i < count; ++i) {
        std::vector<double> ms;
        for (int round = 0; round <= rounds; ++round) {
            char* arguments[] = {programs[i], nullptr};
            const auto start = std::chrono::steady_clock::now();
            pid_t pid;
            if (posix_spawn(&pid, programs[i], nullptr, nullptr, arguments, environ) != 0)
                return 1;
            waitpid(pid, nullptr, 0);
            const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
            if (round > 0)
                ms.push_back(elapsed.count());
        }
        std::printf("%s %.2f\n", programs[i], median(ms));
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "start") == 0)
        return startToEnd(std::atoi(argv[2]), argc - 3, argv + 3);
    if (argc >= 3 && std::strcmp(argv[1], "judge") == 0)
        return judge(argc - 2, argv + 2);
    if (argc == 5 && std::strcmp(argv[1], "helper") == 0)
        return throughTheHelper(argc, argv, argv[2], std::atoi(argv[3]), argv[4]);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ROUNDS JPEG...\nprints: file ours_ms naive_ms\n"
                             "       %s judge FILE...\nprints: file ms problem\n"
                             "       %s helper HELPER ROUNDS FILE\nprints: in_process_ms helper_ms helper_peak_kB\n"
                             "       %s start ROUNDS PROGRAM...\nprints: program ms\n",
                     argv[0], argv[0], argv[0], argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    for (int i = 2; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        const QByteArray bytes = file.readAll();
        // One unrecorded round of each, then the two in turn, so that a burst of other work on the machine
        // does not land on one side only.
        milliseconds(ours, bytes);
        milliseconds(naive, bytes);
        std::vector<double> oursMs, naiveMs;
        for (int round = 0; round < rounds; ++round) {
            oursMs.push_back(milliseconds(ours, bytes));
            naiveMs.push_back(milliseconds(naive, bytes));
        }
        std::printf("%s %.2f %.2f\n", argv[i], median(oursMs), median(naiveMs));
    }
    return 0;
}
