// Reads a player's picture file and makes the upright, centre-cropped 600×450 whole picture of it.
#include "PlayerPicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace pilvoro {

PreparedPicture preparePictureData(const QByteArray& bytes, const std::atomic<bool>* cancel)
{
    // Cancellation is checked only here, before decoding begins.
    if (cancel && *cancel)
        return {{}, QStringLiteral("cancelled")};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Applies the EXIF orientation while reading, so the crop below works on the upright picture.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return {{}, QStringLiteral("not a picture")};
    // The largest centred 4:3 crop: 3000×4000 gives width min(3000, 5333) = 3000 and height 2250,
    // taken from y = 875.
    const int width = std::min(image.width(), image.height() * 4 / 3);
    const int height = width * 3 / 4;
    image = image.copy((image.width() - width) / 2, (image.height() - height) / 2, width, height);
    // The crop is already 4:3, so ignoring the aspect ratio stretches it only by rounding.
    return {image.scaled(600, 450, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB888),
            {}};
}

PreparedPicture preparePicture(const QString& path, const std::atomic<bool>* cancel)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, QStringLiteral("no such file")};
    // A folder passes the existence test, so it is told apart before opening.
    if (info.isDir())
        return {{}, QStringLiteral("it is a folder")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("the file cannot be read")};
    return preparePictureData(file.readAll(), cancel);
}

}  // namespace pilvoro
