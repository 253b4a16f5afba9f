// The light picture helper links neither libheif nor libjxl. The game hands it no HEIF or JPEG XL file, so one
// seen here changed after the game looked at it.
#include "OptionalFormats.h"

namespace pilvoro {

std::unique_ptr<PictureDecoder> heifDecoder(PictureInput&, PictureKind)
{
    return nullptr;
}

std::unique_ptr<PictureDecoder> jpegXlDecoder(PictureInput&, PictureKind)
{
    return nullptr;
}

void prepareHeifDecoders()
{
}

}  // namespace pilvoro
