// The program's controls as screen readers meet them, where Qt's own interfaces would say too little or
// too much.
#pragma once

namespace pilvoro {

// Before the first window is made: the board, the link labels, the named pictures, and windows and
// backgrounds that leave out the controls a player never sees.
void installAccessibleInterfaces();

}  // namespace pilvoro
