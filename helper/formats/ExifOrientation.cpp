// Finds the orientation tag in IFD0 of an EXIF block; every offset in the block is checked before use.
#include "ExifOrientation.h"

#include <cstdint>
#include <cstring>

namespace pilvoro {

int exifOrientation(const unsigned char* app1, std::size_t size)
{
    // "Exif\0\0", then the block.
    constexpr std::size_t tiffStart = 6;
    if (size < tiffStart || std::memcmp(app1, "Exif\0\0", tiffStart) != 0)
        return 1;
    return tiffOrientation(app1 + tiffStart, size - tiffStart);
}

int tiffOrientation(const unsigned char* tiff, std::size_t tiffSize)
{
    constexpr int upright = 1;
    // A TIFF header: byte order, 42, the offset of IFD0.
    if (tiffSize < 8)
        return upright;
    const bool littleEndian = tiff[0] == 'I';
    if (std::memcmp(tiff, littleEndian ? "II" : "MM", 2) != 0)
        return upright;
    const auto read16 = [&](std::size_t at) -> std::uint32_t {
        return littleEndian ? tiff[at] | tiff[at + 1] << 8 : tiff[at] << 8 | tiff[at + 1];
    };
    const auto read32 = [&](std::size_t at) -> std::uint32_t {
        return littleEndian ? read16(at) | read16(at + 2) << 16 : read16(at) << 16 | read16(at + 2);
    };
    if (read16(2) != 42)
        return upright;

    constexpr std::size_t entrySize = 12;
    const std::uint32_t ifd = read32(4);
    if (ifd > tiffSize - 2)
        return upright;
    const std::uint32_t entries = read16(ifd);
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t entry = ifd + 2 + std::size_t{i} * entrySize;
        if (entry + entrySize > tiffSize)
            return upright;
        constexpr std::uint32_t orientationTag = 0x0112, shortType = 3;
        if (read16(entry) != orientationTag)
            continue;
        // One SHORT, held in the first two bytes of the value field.
        if (read16(entry + 2) != shortType || read32(entry + 4) != 1)
            return upright;
        const std::uint32_t value = read16(entry + 8);
        return value >= 1 && value <= 8 ? static_cast<int>(value) : upright;
    }
    return upright;
}

}  // namespace pilvoro
