// Tests of the libjpeg decoder: good streams decode into place, damaged ones give their message number.
#include "Picture.h"
#include "PictureFixtures.h"

#include <QColor>
#include <QFile>
#include <QTest>

#include <cstdio>  // jpeglib.h uses FILE and size_t without including their headers
#include <jpeglib.h>
#include <jerror.h>

#include <algorithm>
#include <cstdlib>
#include <random>

using namespace pilvoro;

namespace {

// A 13x11 picture in four flat colours split on the 8x8 block grid, so each stays flat through JPEG.
// The odd width gives scanlines that are padded in a QImage.
const QColor topLeft(220, 30, 30), topRight(30, 200, 60), bottomLeft(30, 60, 220), bottomRight(240, 220, 40);

QImage quadrants()
{
    QImage image(13, 11, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, y < 8 ? (x < 8 ? topLeft : topRight) : (x < 8 ? bottomLeft : bottomRight));
    return image;
}

QByteArray randomBytes(qsizetype n)
{
    std::mt19937 generator(20240611);
    QByteArray bytes(n, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(generator() % 0xFF);  // never 0xFF, so the stream cannot start with a marker
    return bytes;
}

QByteArray resourceBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing resource %s", qPrintable(path));
    return file.readAll();
}

QImage decode(const QByteArray& stream)
{
    return decodeJpeg(reinterpret_cast<const unsigned char*>(stream.constData()), stream.size());
}

}  // namespace

class TestDecoder : public QObject {
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void decodesColoursInPlace();
};

void TestDecoder::decode_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("error");  // the message number, 0 for a stream that decodes
    QTest::addColumn<QSize>("size");

    const QByteArray small = fixtures::jpegOf(quadrants());
    const QByteArray whole = resourceBytes(":/pictures/whole.jpg");
    QTest::newRow("made here") << small << 0 << QSize(13, 11);
    QTest::newRow("whole picture") << whole << 0 << QSize(600, 450);
    // libjpeg by itself only warns here and pads the picture with grey.
    QTest::newRow("cut short in the scan") << whole.left(whole.size() / 2) << int(JWRN_JPEG_EOF) << QSize();
    QTest::newRow("cut short in the header") << whole.left(100) << int(JWRN_JPEG_EOF) << QSize();
    QTest::newRow("random bytes") << randomBytes(4096) << int(JERR_NO_SOI) << QSize();
    QTest::newRow("empty") << QByteArray() << int(JERR_INPUT_EMPTY) << QSize();
    QTest::newRow("a PNG") << fixtures::pngOf(quadrants()) << int(JERR_NO_SOI) << QSize();
    // Refused from the header alone: decoding it would need 12 GB.
    QTest::newRow("claims 65000x65000") << fixtures::withClaimedSize(small, 65000, 65000) << int(JERR_IMAGE_TOO_BIG)
                                        << QSize();
    QTest::newRow("claims 4097 wide") << fixtures::withClaimedSize(small, 4097, 11) << int(JERR_IMAGE_TOO_BIG)
                                      << QSize();
}

void TestDecoder::decode()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, error);
    QFETCH(QSize, size);

    try {
        const QImage image = ::decode(stream);
        QCOMPARE(0, error);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_RGB888);
    } catch (const JpegError& e) {
        QCOMPARE(e.messageNumber(), error);
        QCOMPARE(QByteArray(e.what()), "JPEG error #" + QByteArray::number(error));
    }
}

void TestDecoder::decodesColoursInPlace()
{
    const QImage image = ::decode(fixtures::jpegOf(quadrants()));
    const struct {
        QPoint at;
        QColor colour;
    } samples[] = {{{0, 0}, topLeft},     {{7, 7}, topLeft},     {{8, 0}, topRight},     {{12, 7}, topRight},
                   {{0, 8}, bottomLeft},  {{7, 10}, bottomLeft}, {{8, 8}, bottomRight}, {{12, 10}, bottomRight}};
    for (const auto& s : samples) {
        const QColor got = image.pixelColor(s.at);
        const int off = std::max({std::abs(got.red() - s.colour.red()), std::abs(got.green() - s.colour.green()),
                                  std::abs(got.blue() - s.colour.blue())});
        QVERIFY2(off <= 6, qPrintable(QStringLiteral("(%1,%2) is %3, expected %4")
                                          .arg(s.at.x())
                                          .arg(s.at.y())
                                          .arg(got.name(), s.colour.name())));
    }
}

QTEST_GUILESS_MAIN(TestDecoder)
#include "test_decoder.moc"
