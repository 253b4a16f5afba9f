// Tests of a player's own picture: upright, cropped and scaled to 600×450, or refused with a reason.
#include "PictureFixtures.h"
#include "PlayerPicture.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <thread>

using namespace pilvoro;
using namespace pilvoro::fixtures;

namespace {

QString describe(QColor colour)
{
    return QStringLiteral("(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

bool near(QColor got, QColor expected, int tolerance)
{
    return std::abs(got.red() - expected.red()) <= tolerance && std::abs(got.green() - expected.green()) <= tolerance &&
           std::abs(got.blue() - expected.blue()) <= tolerance;
}

// Mean difference per channel between two pictures of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

}  // namespace

class TestPlayerPicture : public QObject {
    Q_OBJECT

private slots:
    void corners_data();
    void corners();
    void crop_data();
    void crop();
    void problem_data();
    void problem();
    void problemOfAPath_data();
    void problemOfAPath();
    void cancelled_data();
    void cancelled();
};

void TestPlayerPicture::corners_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QColor>("topLeft");
    QTest::addColumn<QColor>("topRight");
    QTest::addColumn<QColor>("bottomLeft");
    QTest::addColumn<QColor>("bottomRight");

    // Stored red | green over blue | yellow, 800×600; each orientation says how to turn it upright.
    const QByteArray stored = jpegOf(quadrants(800, 600));
    const auto oriented = [&](const QByteArray& exif) { return withApp1(stored, exif); };
    QTest::newRow("no EXIF") << stored << red << green << blue << yellow;
    QTest::newRow("1 upright") << oriented(exifBlock(1)) << red << green << blue << yellow;
    QTest::newRow("2 mirrored") << oriented(exifBlock(2)) << green << red << yellow << blue;
    QTest::newRow("3 upside down") << oriented(exifBlock(3)) << yellow << blue << green << red;
    QTest::newRow("4 flipped") << oriented(exifBlock(4)) << blue << yellow << red << green;
    QTest::newRow("5 transposed") << oriented(exifBlock(5)) << red << blue << green << yellow;
    QTest::newRow("6 turned left") << oriented(exifBlock(6)) << blue << red << yellow << green;
    QTest::newRow("7 transversed") << oriented(exifBlock(7)) << yellow << green << blue << red;
    QTest::newRow("8 turned right") << oriented(exifBlock(8)) << green << yellow << red << blue;
    QTest::newRow("6 in Motorola order") << oriented(exifBlock(6, true)) << blue << red << yellow << green;
    // A block that cannot be read counts as upright; so does the second of two blocks.
    QTest::newRow("0 out of range") << oriented(exifBlock(0)) << red << green << blue << yellow;
    QTest::newRow("9 out of range") << oriented(exifBlock(9)) << red << green << blue << yellow;
    QTest::newRow("EXIF block cut short") << oriented(exifBlock(6).left(20)) << red << green << blue << yellow;
    QByteArray longType = exifBlock(6);
    longType[6 + 8 + 2 + 2] = 4;  // the entry's type: LONG, not SHORT
    QTest::newRow("orientation not a SHORT") << oriented(longType) << red << green << blue << yellow;
    QByteArray farIfd = exifBlock(6);
    farIfd[6 + 4] = char(0xF0);  // IFD0 beyond the block
    QTest::newRow("IFD0 outside the block") << oriented(farIfd) << red << green << blue << yellow;
    QTest::newRow("not EXIF, e.g. XMP") << oriented(QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>", 34))
                                        << red << green << blue << yellow;
    QTest::newRow("second EXIF block ignored") << withApp1(oriented(exifBlock(3)), exifBlock(1))
                                               << red << green << blue << yellow;

    const QColor darkGrey(100, 100, 100);
    const QImage inks = quadrants(800, 600, QColor(200, 40, 40), QColor(40, 180, 60), blue, darkGrey);
    QTest::newRow("progressive") << jpegOf(quadrants(800, 600), Coding::Progressive) << red << green << blue
                                 << yellow;
    QTest::newRow("greyscale") << jpegOf(quadrants(800, 600, Qt::black, QColor(90, 90, 90), QColor(170, 170, 170),
                                                   Qt::white),
                                         Coding::Greyscale)
                               << QColor(Qt::black) << QColor(90, 90, 90) << QColor(170, 170, 170)
                               << QColor(Qt::white);
    QTest::newRow("CMYK, Adobe's inverted form") << jpegOf(inks, Coding::CmykAdobe) << QColor(200, 40, 40)
                                                 << QColor(40, 180, 60) << blue << darkGrey;
    QTest::newRow("CMYK without Adobe's marker") << jpegOf(inks, Coding::CmykPlain) << QColor(200, 40, 40)
                                                 << QColor(40, 180, 60) << blue << darkGrey;
    QTest::newRow("YCCK, Adobe's inverted form") << jpegOf(inks, Coding::YcckAdobe) << QColor(200, 40, 40)
                                                 << QColor(40, 180, 60) << blue << darkGrey;
    QTest::newRow("PNG") << pngOf(quadrants(800, 600)) << red << green << blue << yellow;
    QTest::newRow("PNG, transparency over white")
        << pngOf(quadrants(800, 600, Qt::transparent, QColor(0, 0, 0, 128), blue, yellow)) << QColor(Qt::white)
        << QColor(127, 127, 127) << blue << yellow;
    QTest::newRow("PNG, 16 bits a channel")
        << pngOf(quadrants(800, 600).convertToFormat(QImage::Format_RGBA64)) << red << green << blue << yellow;
    const QList<QRgb> palette{red.rgb(), green.rgb(), blue.rgb(), yellow.rgb()};
    QTest::newRow("PNG with a palette") << pngOf(quadrants(800, 600).convertToFormat(QImage::Format_Indexed8, palette))
                                        << red << green << blue << yellow;
}

void TestPlayerPicture::corners()
{
    QFETCH(QByteArray, file);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, topRight);
    QFETCH(QColor, bottomLeft);
    QFETCH(QColor, bottomRight);

    const PreparedPicture prepared = preparePictureData(file);
    QCOMPARE(prepared.problem, QString());
    QCOMPARE(prepared.whole.size(), QSize(600, 450));
    const struct {
        QPoint at;
        QColor expected;
    } corners[] = {{{4, 4}, topLeft}, {{595, 4}, topRight}, {{4, 445}, bottomLeft}, {{595, 445}, bottomRight}};
    for (const auto& corner : corners) {
        const QColor got = prepared.whole.pixelColor(corner.at);
        QVERIFY2(near(got, corner.expected, 8),
                 qPrintable(QStringLiteral("(%1,%2) is %3, expected %4")
                                .arg(corner.at.x())
                                .arg(corner.at.y())
                                .arg(describe(got), describe(corner.expected))));
    }
}

void TestPlayerPicture::crop_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage>("source");
    QTest::addColumn<QRect>("kept");  // the part of the source that becomes the whole picture
    // Mean difference a channel allowed: JPEG and scaling blur the checkerboard's edges a little, and a
    // picture decoded at a reduced scale a little more; a crop 4 pixels off differs by 12 or more.
    QTest::addColumn<double>("tolerance");

    const QImage wide = textured(1600, 600), tall = textured(600, 1650), square = textured(1024, 1024);
    const QImage exact = textured(800, 600), small = textured(200, 150), photo = textured(3000, 2000);
    QTest::newRow("wide: the sides go") << jpegOf(wide) << wide << QRect(400, 0, 800, 600) << 2.0;
    QTest::newRow("tall: top and bottom go") << jpegOf(tall) << tall << QRect(0, 600, 600, 450) << 2.0;
    QTest::newRow("square: top and bottom go") << jpegOf(square) << square << QRect(0, 128, 1024, 768) << 2.0;
    QTest::newRow("4:3 already: all kept") << jpegOf(exact) << exact << QRect(0, 0, 800, 600) << 2.0;
    QTest::newRow("3:2 photo, decoded at a quarter") << jpegOf(photo) << photo << QRect(168, 1, 2664, 1998) << 8.0;
    QTest::newRow("smaller than the whole picture: scaled up") << jpegOf(small) << small << QRect(0, 0, 200, 150)
                                                               << 2.0;
    QTest::newRow("PNG, wide") << pngOf(wide) << wide << QRect(400, 0, 800, 600) << 0.0;
    QTest::newRow("PNG, tall") << pngOf(tall) << tall << QRect(0, 600, 600, 450) << 0.0;
}

void TestPlayerPicture::crop()
{
    QFETCH(QByteArray, file);
    QFETCH(QImage, source);
    QFETCH(QRect, kept);
    QFETCH(double, tolerance);

    const PreparedPicture prepared = preparePictureData(file);
    QCOMPARE(prepared.problem, QString());
    QCOMPARE(prepared.whole.size(), QSize(600, 450));
    const QImage expected = source.copy(kept).scaled(600, 450, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = meanDifference(prepared.whole, expected);
    QVERIFY2(difference <= tolerance, qPrintable(QStringLiteral("differs by %1 a channel").arg(difference)));
}

void TestPlayerPicture::problem_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem");  // empty: the picture can be used

    const QByteArray jpeg = jpegOf(quadrants(800, 600));
    const QByteArray progressive = jpegOf(quadrants(800, 600), Coding::Progressive);
    const QByteArray png = pngOf(quadrants(800, 600));
    const qsizetype scan = jpeg.indexOf("\xFF\xDA");

    QTest::newRow("empty") << QByteArray() << "not a picture";
    QTest::newRow("text") << QByteArray("a shopping list\n") << "not a picture";
    QTest::newRow("GIF") << QByteArray("GIF89a\x10\x00\x0C\x00\x00\x00\x00", 13) << "not a picture";
    QTest::newRow("JPEG cut off in the header") << jpeg.left(100) << "the picture is damaged";
    QTest::newRow("JPEG cut off in the scan") << jpeg.left(jpeg.size() * 2 / 3) << "the picture is damaged";
    QTest::newRow("progressive JPEG cut off") << progressive.left(progressive.size() * 2 / 3)
                                              << "the picture is damaged";
    QByteArray marker = jpeg;
    marker.insert(scan + (jpeg.size() - scan) / 2, "\xFF\xD3");
    QTest::newRow("JPEG with a marker inside its data") << marker << "the picture is damaged";
    QByteArray noise = jpeg;
    for (qsizetype i = scan + 200; i < scan + 400; ++i)
        noise[i] = char(i * 37 % 251);
    QTest::newRow("JPEG with noise in its data") << noise << "the picture is damaged";
    QByteArray lossless = jpeg;
    lossless[lossless.indexOf("\xFF\xC0") + 1] = char(0xC3);
    QTest::newRow("lossless JPEG") << lossless << "an unsupported kind of JPEG";
    QTest::newRow("PNG cut off") << png.left(png.size() * 2 / 3) << "the picture is damaged";
    QByteArray pngBadData = png;
    pngBadData[pngBadData.indexOf("IDAT") + 30] ^= 0x55;
    QTest::newRow("PNG with damaged data") << pngBadData << "the picture is damaged";
    // Cameras write these; libjpeg only warns about them.
    QByteArray extraneous = jpeg;
    extraneous.insert(jpeg.indexOf("\xFF\xDB"), "\x00\x11\x22", 3);
    QTest::newRow("extraneous bytes before a marker") << extraneous << "";

    // Sizes as claimed by a header; nothing is decoded for those over a limit.
    QTest::newRow("side over 30000") << withClaimedSize(jpeg, 30001, 1000) << "too large (30001\u00D71000)";
    QTest::newRow("baseline over 100 MP") << withClaimedSize(jpeg, 10001, 10000) << "too large (10001\u00D710000)";
    QTest::newRow("progressive over 40 MP") << withClaimedSize(progressive, 8001, 5000)
                                            << "too large (8001\u00D75000)";
    QTest::newRow("PNG over 40 MP") << pngClaimingSize(8001, 5000) << "too large (8001\u00D75000)";
    QTest::newRow("PNG side over 30000") << pngClaimingSize(30001, 100) << "too large (30001\u00D7100)";
    QTest::newRow("too large, given upright") << withApp1(withClaimedSize(jpeg, 1000, 30001), exifBlock(6))
                                              << "too large (30001\u00D71000)";
    // libjpeg's memory for one picture is capped, which catches what the header limits let through.
    QTest::newRow("CMYK progressive of 40 MP") << withClaimedSize(jpegOf(quadrants(64, 48), Coding::ProgressiveCmyk),
                                                                  8000, 5000)
                                               << "too large (8000\u00D75000)";
    QTest::newRow("sequential in separate scans, 100 MP")
        << withClaimedSize(jpegOf(quadrants(64, 48), Coding::SeparateScans), 10000, 10000)
        << "too large (10000\u00D710000)";
    // Within the limits, such a header is read on and the missing data found.
    QTest::newRow("baseline of 100 MP") << withClaimedSize(jpeg, 10000, 10000) << "the picture is damaged";
    QTest::newRow("progressive of 40 MP") << withClaimedSize(progressive, 8000, 5000) << "the picture is damaged";

    QTest::newRow("59×45") << jpegOf(quadrants(59, 45)) << "too small (59\u00D745)";
    QTest::newRow("60×44") << pngOf(quadrants(60, 44)) << "too small (60\u00D744)";
    QTest::newRow("60×45, the smallest") << jpegOf(quadrants(60, 45)) << "";
    QTest::newRow("60×45 lying on its side") << withApp1(jpegOf(quadrants(60, 45)), exifBlock(8))
                                             << "too small (45\u00D760)";
    QTest::newRow("45×60 stood upright") << withApp1(jpegOf(quadrants(45, 60)), exifBlock(6)) << "";
}

void TestPlayerPicture::problem()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);

    const PreparedPicture prepared = preparePictureData(file);
    QCOMPARE(prepared.problem, problem);
    QCOMPARE(prepared.whole.size(), problem.isEmpty() ? QSize(600, 450) : QSize(0, 0));
}

void TestPlayerPicture::problemOfAPath_data()
{
    QTest::addColumn<QString>("name");  // in a fresh folder, made by make
    QTest::addColumn<std::function<void(const QString& path)>>("make");
    QTest::addColumn<QString>("problem");

    const auto write = [](const QByteArray& bytes) {
        return [bytes](const QString& path) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                qFatal("cannot write %s", qPrintable(path));
        };
    };
    const QByteArray jpeg = jpegOf(quadrants(800, 600));
    QTest::newRow("a photo") << "photo.jpg" << std::function(write(jpeg)) << "";
    QTest::newRow("named by its content, not its name") << "photo.png" << std::function(write(jpeg)) << "";
    QTest::newRow("no such file") << "missing.jpg" << std::function([](const QString&) {}) << "no such file";
    QTest::newRow("a folder") << "photos.jpg" << std::function([](const QString& path) { QDir().mkdir(path); })
                              << "it is a folder";
    QTest::newRow("not readable") << "locked.jpg" << std::function([write, jpeg](const QString& path) {
        write(jpeg)(path);
        QFile::setPermissions(path, {});
    }) << "the file cannot be read";
    // Reading the start of this process's own memory fails, for the superuser too.
    QTest::newRow("a read error") << "memory.jpg" << std::function([](const QString& path) {
        QFile::link(QStringLiteral("/proc/self/mem"), path);
    }) << "the file cannot be read";
    QTest::newRow("a pipe, which would block") << "pipe.jpg" << std::function([](const QString& path) {
        mkfifo(QFile::encodeName(path).constData(), 0600);
    }) << "not a picture";
    QTest::newRow("a cut-off photo") << "cut.jpg" << std::function(write(jpeg.left(jpeg.size() / 2)))
                                     << "the picture is damaged";
}

void TestPlayerPicture::problemOfAPath()
{
    QFETCH(QString, name);
    QFETCH(std::function<void(const QString& path)>, make);
    QFETCH(QString, problem);

    if (name == "locked.jpg" && geteuid() == 0)
        QSKIP("the superuser reads every file whatever its permissions");
    const QTemporaryDir folder;
    const QString path = folder.filePath(name);
    make(path);
    const PreparedPicture prepared = preparePicture(path);
    QCOMPARE(prepared.problem, problem);
    QCOMPARE(prepared.whole.size(), problem.isEmpty() ? QSize(600, 450) : QSize(0, 0));
}

void TestPlayerPicture::cancelled_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("afterMs");  // -1: cancelled before it starts
    const QByteArray progressive = jpegOf(noise(3000, 2250), Coding::Progressive);
    QTest::newRow("before it starts") << progressive << -1;
    // Each takes far longer than this to read, even on a fast machine.
    QTest::newRow("progressive JPEG while it is read") << progressive << 20;
    QTest::newRow("baseline JPEG while it is read") << jpegOf(noise(3000, 2250)) << 5;
    QTest::newRow("PNG while it is read") << pngOf(noise(3000, 2250), 0) << 20;
}

void TestPlayerPicture::cancelled()
{
    QFETCH(QByteArray, file);
    QFETCH(int, afterMs);

    std::atomic<bool> cancel = afterMs < 0;
    std::atomic<bool> started = false;
    PreparedPicture prepared;
    std::thread reading([&] {
        started = true;
        prepared = preparePictureData(file, &cancel);
    });
    while (!started)
        std::this_thread::yield();
    if (afterMs >= 0) {
        QTest::qSleep(afterMs);
        cancel = true;
    }
    reading.join();
    QCOMPARE(prepared.problem, QStringLiteral("cancelled"));
    QVERIFY(prepared.whole.isNull());
}

QTEST_GUILESS_MAIN(TestPlayerPicture)
#include "test_player_picture.moc"
