// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Editing the entries of a level on screen: titles typed in the list at the
// title cursor, entries added and removed, and a level's first and trailing
// entries made and dropped. The level view follows every change of the run.
#pragma once

#include "trees/level_view.h"
#include "trees/tree_image.h"

// A parent without children gets a first, empty one (appendNode); false,
// after "PLUS DE PLACE", when it could not be made.
bool giveFirstChild(const TreeImage& tree, Pos parent);
// Leaving a level: its last entry is removed when it has no children and no
// text (it was never typed into, opened or descended into); a parent left
// without children has no run any more.
void dropUntypedLast(const TreeImage& tree, Pos parent);

// A printable key (32 to 166) typed into the current title at the title
// cursor, given room for a byte; the entry gets a text if it has none. A
// title of `longest` characters takes no more, without a message.
void typeIntoTitle(const TreeImage& tree, LevelView& v, uint16_t key, uint16_t longest);
// The title cursor one character left, or right while a character stands
// under it.
void titleCursorLeft(LevelView& v);
void titleCursorRight(const TreeImage& tree, LevelView& v);
// Backspace inside the title (the title cursor above 0).
void eraseBeforeTitleCursor(const TreeImage& tree, LevelView& v);
// Removes the current entry, which is not the first and has no children;
// the previous one becomes current, one step up (or the list scrolls), and
// the list is drawn again in the cleared window. Its text stays in the pool.
void removeCurrentEntry(const TreeImage& tree, LevelView& v);
// Enter: a new empty entry behind the current one when the title cursor
// is inside the title, in front of it at column 0, given room for a record;
// the list is drawn again and the cursor goes one step down (or the list
// scrolls): onto the new entry, or with the entry it was on.
void insertEntry(const TreeImage& tree, LevelView& v);
