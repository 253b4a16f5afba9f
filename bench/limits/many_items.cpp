// Writes a small HEIC photo with COUNT image items in all on its standard output, as bench/limits.sh reads it.
#include "HeifFixtures.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int count = argc == 2 ? std::atoi(argv[1]) : 0;
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QByteArray heif = pilvoro::fixtures::heifOf(picture, heif_compression_HEVC);
    if (count < 1 || heif.isEmpty())
        return 1;
    const QByteArray file = pilvoro::fixtures::withExtraHeifItems(heif, count - 1);
    return std::fwrite(file.constData(), 1, std::size_t(file.size()), stdout) == std::size_t(file.size()) ? 0 : 1;
}
