// A click made by the program rather than the player.
#pragma once

#include <QAbstractButton>

namespace pilvoro {

// Runs the button's click handlers whether or not it is enabled; QAbstractButton::click() would refuse
// a disabled button.
inline void clickInCode(QAbstractButton& button) { emit button.clicked(false); }

}  // namespace pilvoro
