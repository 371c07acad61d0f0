// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// An entry's body written with the text editor: the edit loop runs on the
// body, in a window one cell inside the level's, until Esc.
#pragma once

#include "screen/images.h"
#include "trees/tree_image.h"

// The entry has a text (ensureText). Nothing but "PLUS DE PLACE" without
// room for 10 bytes. While the body is edited the page-layout menu shows
// its first 5 items (no "Nouveau texte", no "Changer de mode") and the
// print menu its first 2; afterwards they, the current extension and the
// colour of the tree's screen come back, `bar` is drawn as the icon bar and
// the body goes back into the pool, after `finish` (when given) has worked
// on the edited text. The caller draws its level again.
void editEntryBody(Context& c, const TreeImage& tree, Pos entry, const IconSlots& bar,
                   void (*finish)(Context&) = nullptr);
