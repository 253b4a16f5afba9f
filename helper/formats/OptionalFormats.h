// The formats a picture helper may be built without, whose libraries take a third of its start: each decoder is
// made by its own file where the helper links its library, and is null where the helper leaves it out.
#pragma once

#include "PictureDecoder.h"
#include "PictureKind.h"

#include <memory>

namespace pilvoro {

// HEIF and AVIF, through libheif.
std::unique_ptr<PictureDecoder> heifDecoder(PictureInput& input, PictureKind kind);
// JPEG XL, through libjxl.
std::unique_ptr<PictureDecoder> jpegXlDecoder(PictureInput& input, PictureKind kind);

// Loads libheif's decoders where they are plug-ins; before the picture helper's filter, which forbids opening
// them later.
void prepareHeifDecoders();

}  // namespace pilvoro
