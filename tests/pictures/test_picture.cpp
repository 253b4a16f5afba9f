// Tests of the picture held by a control: shared on copy, decoded at most once, and TileSource.
#include "Picture.h"
#include "TilePictures.h"

#include <QColor>
#include <QFile>
#include <QResource>
#include <QTest>

#include <cstdio>  // jpeglib.h uses FILE and size_t without including their headers
#include <jpeglib.h>
#include <jerror.h>

#include <algorithm>
#include <array>
#include <utility>

using namespace pilvoro;

namespace {

QString tilePath(int k)
{
    return QStringLiteral(":/pictures/w%1.jpg").arg(k, 2, 10, QLatin1Char('0'));
}

QByteArray resourceBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing resource %s", qPrintable(path));
    return file.readAll();
}

// What a picture's first draw gives: 0 and the image, or the message number.
std::pair<int, QImage> outcome(const Picture& picture)
{
    try {
        return {0, picture.image()};
    } catch (const JpegError& e) {
        return {e.messageNumber(), QImage()};
    }
}

}  // namespace

class TestPicture : public QObject {
    Q_OBJECT

private slots:
    void copiesShareStreamAndImage();
    void givingACopyAnotherPictureLeavesTheOriginal();
    void decodedAtMostOnce_data();
    void decodedAtMostOnce();
    void releasedImageIsDecodedAgain_data();
    void releasedImageIsDecodedAgain();
    void pictureFromImageStaysDecoded();
    void sharedPartShowsItsPixelsAndOutlivesTheImage();
    void resourceStreamIsNotCopied();
    void missingResourceFails();
    void tileSource_data();
    void tileSource();
    void tileSourceRefusesOtherNumbers();
};

void TestPicture::copiesShareStreamAndImage()
{
    const Picture original = Picture::fromResource(tilePath(3));
    const Picture copy = original;
    QVERIFY(copy.sharesStreamWith(original));
    QCOMPARE(copy.stream().constData(), original.stream().constData());
    QVERIFY(!original.isDecoded());

    // Drawing one copy decodes for every holder of the picture.
    const QImage& drawn = copy.image();
    QVERIFY(copy.isDecoded());
    QVERIFY(original.isDecoded());
    QCOMPARE(&original.image(), &drawn);
}

// A cell copied from w03 is then given w05, as a slide does: w03 itself must not change.
void TestPicture::givingACopyAnotherPictureLeavesTheOriginal()
{
    const Picture w03 = Picture::fromResource(tilePath(3));
    const Picture w05 = Picture::fromResource(tilePath(5));
    const QImage w03Before = w03.image();

    Picture cell = w03;
    cell = w05;
    QVERIFY(cell.sharesStreamWith(w05));
    QVERIFY(!cell.sharesStreamWith(w03));
    QCOMPARE(w03.stream(), resourceBytes(tilePath(3)));
    QVERIFY(w03.isDecoded());
    QCOMPARE(w03.image(), w03Before);
    QCOMPARE_NE(cell.image(), w03Before);

    cell = Picture();
    QVERIFY(cell.isEmpty());
    QVERIFY(!w03.isEmpty());
    QCOMPARE(w03.image(), w03Before);
}

// The picture reads a buffer that the test changes after the first draw: a second draw that decoded
// again would see the change.
void TestPicture::decodedAtMostOnce_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("later");
    QTest::addColumn<int>("error");

    const QByteArray good = resourceBytes(tilePath(1));
    QByteArray bad = good;
    bad[0] = 0;
    QTest::newRow("a decoded picture keeps its image") << good << bad << 0;
    QTest::newRow("a failed picture keeps its error") << bad << good << int(JERR_NO_SOI);
}

void TestPicture::decodedAtMostOnce()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, later);
    QFETCH(int, error);

    QByteArray buffer = first;
    const Picture picture = Picture::fromJpeg(QByteArray::fromRawData(buffer.constData(), buffer.size()));
    const auto [firstError, firstImage] = outcome(picture);
    QCOMPARE(firstError, error);
    QCOMPARE(picture.isDecoded(), error == 0);

    std::copy(later.cbegin(), later.cend(), buffer.data());
    const auto [laterError, laterImage] = outcome(picture);
    QCOMPARE(laterError, error);
    QCOMPARE(laterImage, firstImage);
}

void TestPicture::releasedImageIsDecodedAgain_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("error");
    const QByteArray good = resourceBytes(tilePath(1));
    QByteArray bad = good;
    bad[0] = 0;
    QTest::newRow("a decoded picture draws the same image again") << good << 0;
    QTest::newRow("a failed picture keeps its error") << bad << int(JERR_NO_SOI);
}

void TestPicture::releasedImageIsDecodedAgain()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, error);
    const Picture picture = Picture::fromJpeg(stream);
    const Picture copy = picture;
    const auto [firstError, firstImage] = outcome(picture);

    // Released through one copy, gone for every holder.
    copy.releaseImage();
    QVERIFY(!picture.isDecoded());
    const auto [laterError, laterImage] = outcome(picture);
    QCOMPARE(laterError, error);
    QCOMPARE(laterImage, firstImage);
    QCOMPARE(copy.isDecoded(), error == 0);
}

// A player's picture has no stream to decode again: a window giving back its pictures must not lose it.
void TestPicture::pictureFromImageStaysDecoded()
{
    QImage image(600, 450, QImage::Format_RGB32);
    image.fill(QColor(10, 120, 200));
    const Picture picture = Picture::fromImage(image);
    const Picture copy = picture;
    QVERIFY(picture.isDecoded());

    copy.releaseImage();
    QVERIFY(picture.isDecoded());
    QCOMPARE(picture.image(), image);
    QCOMPARE(copy.image().constBits(), picture.image().constBits());
}

// The tiles of a player's picture are parts of it, not copies; a tile must stay whole after the picture is gone.
void TestPicture::sharedPartShowsItsPixelsAndOutlivesTheImage()
{
    QImage part;
    QImage expected;
    {
        QImage image(600, 450, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        expected = image.copy(200, 300, 200, 150);
        part = sharedPart(image, QRect(200, 300, 200, 150));
        QCOMPARE(part.constBits(), image.constScanLine(300) + 200 * 4);
    }
    QCOMPARE(part.size(), QSize(200, 150));
    QCOMPARE(part, expected);
    QVERIFY(sharedPart(expected, QRect(500, 500, 10, 10)).isNull());
}

void TestPicture::resourceStreamIsNotCopied()
{
    const QResource resource(tilePath(1));
    const Picture picture = Picture::fromResource(tilePath(1));
    QCOMPARE(picture.stream().size(), resource.size());
    QCOMPARE(static_cast<const void*>(picture.stream().constData()), static_cast<const void*>(resource.data()));
}

void TestPicture::missingResourceFails()
{
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Picture::fromResource(":/pictures/w10.jpg"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Picture::fromResource(":/pictures"));
}

void TestPicture::tileSource_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<int>("holder");  // k for wk, 0 for the empty picture

    for (int t = 1; t <= 8; ++t)
        QTest::addRow("tile %d", t) << t << t;
    QTest::newRow("the blank") << 9 << 0;
}

void TestPicture::tileSource()
{
    QFETCH(int, tile);
    QFETCH(int, holder);

    std::array<Picture, 9> w;
    for (int k = 1; k <= 9; ++k)
        w[k - 1] = Picture::fromResource(tilePath(k));
    const TilePictures tiles({w.begin(), w.end()}, Picture());

    const Picture& source = tiles.TileSource(tile);
    if (holder == 0) {
        QVERIFY(source.isEmpty());
        QVERIFY(source.image().isNull());
    } else {
        QVERIFY(source.sharesStreamWith(w[holder - 1]));
    }
    QVERIFY(!source.sharesStreamWith(w[8]));
    QVERIFY(tiles.lastTile().sharesStreamWith(w[8]));
}

void TestPicture::tileSourceRefusesOtherNumbers()
{
    const TilePictures tiles(std::vector<Picture>(9), Picture());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, tiles.TileSource(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, tiles.TileSource(10));
}

QTEST_GUILESS_MAIN(TestPicture)
#include "test_picture.moc"
