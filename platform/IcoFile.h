// The application's icon read from its ICO file without Qt's image plug-ins, which it would otherwise load and
// question one by one before the first window shows.
#pragma once

#include <QByteArrayView>
#include <QIcon>
#include <QImage>
#include <QString>

#include <optional>

namespace pilvoro {

// The picture of an ICO holding one 8-bit palette picture with its transparency mask, as Qt's reader makes it;
// nothing for any other ICO, and for one whose sizes and offsets do not add up.
std::optional<QImage> readPaletteIco(QByteArrayView bytes);

// The icon in the ICO file at path: read here when it is one palette picture with its mask, by Qt otherwise.
QIcon iconFromIco(const QString& path);

}  // namespace pilvoro
