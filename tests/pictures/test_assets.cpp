// Tests of the pictures compiled into the program: JPEG form and sizes, tiles against the whole picture, the icon.
#include "Picture.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QtEndian>

#include <cstdlib>

using namespace pilvoro;

namespace {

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

int byteAt(const QByteArray& s, qsizetype i)
{
    return static_cast<unsigned char>(s[i]);
}

int be16(const QByteArray& s, qsizetype i)
{
    return byteAt(s, i) << 8 | byteAt(s, i + 1);
}

// What the markers before the scan say about a JPEG stream.
struct Header {
    bool jfifFirst = false;  // APP0 "JFIF" right after SOI
    int frameMarker = 0;     // 0xC0 is baseline sequential; the other SOFn are not
    int precision = 0;
    QSize size;
    int components = 0;
};

Header readHeader(const QByteArray& s)
{
    Header h;
    if (be16(s, 0) != 0xFFD8)
        return h;
    for (qsizetype pos = 2; pos + 4 <= s.size() && byteAt(s, pos) == 0xFF;) {
        const int marker = byteAt(s, pos + 1);
        if (marker == 0xDA)
            break;
        if (marker == 0xE0 && pos == 2 && s.mid(pos + 4, 5) == QByteArray("JFIF\0", 5))
            h.jfifFirst = true;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            h.frameMarker = marker;
            h.precision = byteAt(s, pos + 4);
            h.size = QSize(be16(s, pos + 7), be16(s, pos + 5));
            h.components = byteAt(s, pos + 9);
        }
        pos += 2 + be16(s, pos + 2);
    }
    return h;
}

QString tilePath(int k)
{
    return QStringLiteral(":/pictures/w%1.jpg").arg(k, 2, 10, QLatin1Char('0'));
}

}  // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void jpegForm_data();
    void jpegForm();
    void tilesMakeTheWhole_data();
    void tilesMakeTheWhole();
    void icon();
};

void TestAssets::jpegForm_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    for (int k = 1; k <= 9; ++k)
        QTest::addRow("w%02d", k) << tilePath(k) << QSize(200, 150);
    QTest::newRow("whole") << ":/pictures/whole.jpg" << QSize(600, 450);
    QTest::newRow("splash") << ":/pictures/splash.jpg" << QSize(640, 480);
}

void TestAssets::jpegForm()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    const QByteArray stream = resourceBytes(path);
    const Header header = readHeader(stream);
    QVERIFY(header.jfifFirst);
    QCOMPARE(header.frameMarker, 0xC0);
    QCOMPARE(header.precision, 8);
    QCOMPARE(header.components, 3);
    QCOMPARE(header.size, size);
    QCOMPARE(decode(stream).size(), size);
}

void TestAssets::tilesMakeTheWhole_data()
{
    QTest::addColumn<int>("k");
    for (int k = 1; k <= 9; ++k)
        QTest::addRow("w%02d", k) << k;
}

// Tile k is the part of the whole picture in cell k: cells count down the columns, then across.
void TestAssets::tilesMakeTheWhole()
{
    QFETCH(int, k);

    const QImage whole = decode(resourceBytes(":/pictures/whole.jpg"));
    const QImage tile = decode(resourceBytes(tilePath(k)));
    const QPoint origin(200 * ((k - 1) / 3), 150 * ((k - 1) % 3));
    qint64 difference = 0;
    for (int y = 0; y < tile.height(); ++y) {
        const uchar* a = tile.constScanLine(y);
        const uchar* b = whole.constScanLine(origin.y() + y) + 3 * origin.x();
        for (int i = 0; i < 3 * tile.width(); ++i)
            difference += std::abs(a[i] - b[i]);
    }
    // Both are JPEG on block grids that do not line up (about 3 apart); a tile one pixel off is about 8.
    const double mean = double(difference) / (3.0 * tile.width() * tile.height());
    QVERIFY2(mean < 5.0, qPrintable(QStringLiteral("mean difference %1").arg(mean)));
}

void TestAssets::icon()
{
    const QString path = ":/pictures/pilvoro.ico";
    const QByteArray bytes = resourceBytes(path);
    // One entry, 32x32 at 8 bits per pixel: colour and mask heights add up to 64.
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 4), quint16(1));
    QCOMPARE(byteAt(bytes, 6), 32);
    QCOMPARE(byteAt(bytes, 7), 32);
    const qsizetype bitmap = qFromLittleEndian<quint32>(bytes.constData() + 18);
    QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + bitmap + 8), 64);
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + bitmap + 14), quint16(8));
    QCOMPARE(bytes.size(), bitmap + 40 + 256 * 4 + 32 * 32 + 32 * 4);

    const QImage image(path);
    QCOMPARE(image.size(), QSize(32, 32));
    // The mask cuts the rounded corners away.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(16, 16)), 255);
    QVERIFY(QIcon(path).availableSizes().contains(QSize(32, 32)));
}

QTEST_MAIN(TestAssets)
#include "test_assets.moc"
