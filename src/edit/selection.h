// Selection, copy, cut and paste through the wastebasket.
#pragma once

#include "app/context.h"

// selectionCommand (0 menu, 1 select, 2 copy, 3 cut, 4 paste) is declared
// with the dispatcher's entry points in app/commands.h.
void selectionMode(Context& c);
void takeSelection(Context& c, bool cut);
void pasteWastebasket(Context& c);
