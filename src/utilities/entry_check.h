// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The dictionary's entry check, made when the user leaves an entry whose
// title was typed into: a word stands once in the word list and once in a
// group at most, and a group's words are words of the list.
#pragma once

#include "trees/level_view.h"
#include "trees/tree_image.h"

// Titles match character by character, ASCII letters without regard to
// case, accented letters exactly; spaces at the end of either are ignored.
// A text of 0 is an empty title.
bool sameTitle(const DataSpace& d, Pos a, Pos b);

// True when the current entry may be left (titleChanged is then cleared);
// false after a warning. At level 2 a title found in the word list joins
// the entry to that word, and a new one adds the word to the list. In help
// mode every entry passes.
bool checkEntry(Context& c, const TreeImage& tree, LevelView& v, int depth);
