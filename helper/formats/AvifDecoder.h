// A player's AVIF picture, read with libavif.
#pragma once

#include "PictureInput.h"
#include "PlayerPicture.h"

namespace pilvoro {

// The primary image, or a sequence's first frame, with the container's crop, rotation and mirror applied (what
// the camera meant, so an EXIF orientation beside them is not applied again); read with libheif where libavif
// cannot parse the file.
PreparedPicture prepareAvif(PictureInput& input);

}  // namespace pilvoro
