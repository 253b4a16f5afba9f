// A player's JPEG picture, read with libjpeg.
#pragma once

#include "PictureInput.h"
#include "PlayerPicture.h"

namespace pilvoro {

PreparedPicture prepareJpeg(PictureInput& input);

}  // namespace pilvoro
