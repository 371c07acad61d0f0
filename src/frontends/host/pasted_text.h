// Text pasted from the host (the window's clipboard, a terminal's bracketed
// paste) typed as keys, as if the user typed it: code page 437 characters
// (transliterated where the code page lacks them, as almadrin-convert does),
// Enter for each line end. Control characters are left out: typed, they
// would be commands.
#pragma once

#include <string>
#include <vector>

#include "platform/keyboard.h"

std::vector<Keystroke> keystrokesForPaste(const std::string& utf8Text);
