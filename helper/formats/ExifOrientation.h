// The orientation a camera records in a picture's EXIF block.
#pragma once

#include <cstddef>

namespace pilvoro {

// The orientation (1..8, as EXIF numbers them) in the payload of an APP1 marker. A marker that is not
// EXIF, or a value that is missing, unreadable or out of range, gives 1: upright as stored.
int exifOrientation(const unsigned char* app1, std::size_t size);
// The same for an EXIF block without the "Exif\0\0" that starts an APP1 marker, as a PNG's eXIf chunk holds it.
int tiffOrientation(const unsigned char* tiff, std::size_t size);

}  // namespace pilvoro
