// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Finding an entry of the level on screen: by the initial letter of its
// title, or by the beginning of its title typed in a pop-up window (F2).
#pragma once

#include "trees/level_view.h"

// Makes the first entry whose title's first character folds (foldInitial)
// as the key's low byte current and top, on row 1; false, with nothing
// changed, when none does. An entry without text counts as a NUL.
bool jumpToInitial(Context& c, LevelView& v, uint16_t key);
// Asks "QUE RECHERCHER ?" (the search prompt) in a 30 by 8 window one cell
// inside the level's, and makes the first entry whose title begins with the
// text current and top, on row 1: ASCII letters match either case, every
// other character exactly, and an empty text matches the first entry. No
// match: "CE MOT N'EXISTE PAS". Esc: nothing, messageShown set. The caller
// redraws the level.
void searchLevel(Context& c, LevelView& v);
