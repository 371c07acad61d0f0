// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// What the dictionary and help browsers do around their levels.
#pragma once

#include "app/context.h"

struct Browsing {
  uint16_t pageWidth;  // the document's, put back at the end
};

// One entry per row, no title cursor, the browser colour.
Browsing beginBrowsing(Context& c);
// The text colour and the page width back, the document's screen rebuilt
// with its cursor kept (found again with relocateCursor), two rows per
// entry again for the outline.
void endBrowsing(Context& c, const Browsing& b);
