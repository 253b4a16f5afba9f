// The light picture helper links neither libheif, libavif nor libjxl. The game hands it no HEIF, AVIF or JPEG XL
// file, so one seen here changed after the game looked at it.
#include "AvifDecoder.h"
#include "HeifDecoder.h"
#include "JpegXlDecoder.h"

namespace pilvoro {

void prepareHeifDecoders()
{
}

PreparedPicture prepareHeif(PictureInput&, PictureKind)
{
    return {{}, {PictureProblem::Reason::Damaged}};
}

PreparedPicture prepareAvif(PictureInput&)
{
    return {{}, {PictureProblem::Reason::Damaged}};
}

PreparedPicture prepareJpegXl(PictureInput&)
{
    return {{}, {PictureProblem::Reason::Damaged}};
}

}  // namespace pilvoro
