// The main menu's own data, in the utilities area of the data space: the
// menuRepeat flag, the program's name shown on row 0 and the menu text.
#pragma once

#include "app/context.h"

namespace utilities_var {
constexpr uint16_t menuRepeat = 0;    // word
constexpr uint16_t programName = 2;   // "UTILITAIRES", NUL-terminated
constexpr uint16_t mainMenu = 14;     // MenuText
}  // namespace utilities_var

inline Pos utilitiesPos(const Context& c, uint16_t var) { return Pos(c.mem.utilities + var); }
