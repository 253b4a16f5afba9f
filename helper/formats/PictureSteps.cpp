// The steps every decoder of a player's picture shares: judging the size on a header, and the last steps from
// decoded pixels to the whole picture.
#include "PictureSteps.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <utility>

namespace pilvoro {

namespace {

// The upright 4:3 crop must be at least 60×45, i.e. 4·15 × 3·15.
constexpr qint64 minCropUnit = 15;

using Reason = PictureProblem::Reason;

QImage turnUpright(const QImage& stored, int orientation)
{
    const QTransform quarterTurn = QTransform().rotate(90);
    switch (orientation) {
    case 2: return stored.mirrored(true, false);
    case 3: return stored.mirrored(true, true);
    case 4: return stored.mirrored(false, true);
    case 5: return stored.transformed(quarterTurn).mirrored(true, false);
    case 6: return stored.transformed(quarterTurn);
    case 7: return stored.transformed(quarterTurn).mirrored(false, true);
    case 8: return stored.transformed(QTransform().rotate(270));
    default: return stored;
    }
}

// Transparent parts show white, as on the board.
QImage overWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

}  // namespace

QRect centreCrop(QSize stored, int orientation)
{
    const QSize upright = liesOnItsSide(orientation) ? stored.transposed() : stored;
    const int unit = std::min(upright.width() / 4, upright.height() / 3);
    QSize crop(4 * unit, 3 * unit);
    if (liesOnItsSide(orientation))
        crop.transpose();
    return {QPoint((stored.width() - crop.width()) / 2, (stored.height() - crop.height()) / 2), crop};
}

void makeOpaque(QImage& pixels)
{
    for (int y = 0; y < pixels.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            line[x] |= 0xFF000000;
    }
    pixels.reinterpretAsFormat(QImage::Format_RGB32);
}

PictureProblem tooLarge(QSize stored, int orientation)
{
    const QSize upright = liesOnItsSide(orientation) ? stored.transposed() : stored;
    return {Reason::TooLarge, upright.width(), upright.height()};
}

PictureProblem judgeSize(qint64 width, qint64 height, int orientation, qint64 maxPixels)
{
    if (liesOnItsSide(orientation))
        std::swap(width, height);
    if (width > maxPictureSide || height > maxPictureSide || width * height > maxPixels)
        return {Reason::TooLarge, width, height};
    if (std::min(width / 4, height / 3) < minCropUnit)
        return {Reason::TooSmall, width, height};
    return {};
}

// The crop is centred, so it is found on the picture as stored and only the 600×450 result is turned and flattened.
QImage wholePictureOf(const QImage& stored, int orientation)
{
    const QRect crop = centreCrop(stored.size(), orientation);
    QSize whole(wholeWidth, wholeHeight);
    if (liesOnItsSide(orientation))
        whole.transpose();
    // A view into the decoded picture, not a copy of it.
    QImage middle(stored.constScanLine(crop.y()) + crop.x() * (stored.depth() / 8), crop.width(), crop.height(),
                  stored.bytesPerLine(), stored.format());
    if (stored.format() == QImage::Format_Indexed8)
        middle.setColorTable(stored.colorTable());  // copies the crop: the view is read-only
    const QImage scaled = crop.size() == whole ? middle.copy()
                                        : middle.scaled(whole, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return overWhite(turnUpright(scaled, orientation));
}

}  // namespace pilvoro
