// A player's HEIF or AVIF picture, read with libheif.
#pragma once

#include "PictureInput.h"
#include "PictureKind.h"
#include "PlayerPicture.h"

namespace pilvoro {

// Loads libheif's decoders where they are plug-ins; before the picture helper's filter, which forbids opening
// them later.
void prepareHeifDecoders();

// The primary image, with the container's rotation, mirror and crop: that is the orientation the phone meant,
// so an EXIF orientation beside it is not applied again.
PreparedPicture prepareHeif(PictureInput& input, PictureKind kind);

}  // namespace pilvoro
