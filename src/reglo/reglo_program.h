// reglo on the engine: the configuration screens over REGLAGE.VAR of drive A.
#pragma once

#include "app/context.h"

// reglo's own edition: editeur's record and areas, under its own name. The
// record being edited lies in the text area, in the layout chosen on screen.
const Edition& editionReglo();
// Reads REGLAGE.VAR and runs the screens until Esc ends the program.
[[noreturn]] void startReglo(Context& c);
