// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The groups of a dictionary: a word's `children` and `count` designate a
// run of records at level 2 that lists the words of its group, the word
// itself included; each group record shares its text with the word's record
// in the word list, and every word of a group refers to the same run.
#pragma once

#include "trees/level_view.h"
#include "trees/tree_image.h"

// A word without a group gets one that starts with the word itself: a first
// record sharing the word's text. False, after "PLUS DE PLACE", without room.
bool startGroup(const TreeImage& tree, Pos word);
// Leaving a group (its run began at `first` when the level was entered):
// every record that lists the run gets the parent word's count; a group left
// empty is nobody's any more.
void settleGroup(const TreeImage& tree, Pos word, Pos first);
// Backspace at column 0 on an entry of the word list that may go: its own
// record in its group leaves the group first (the other words of the group
// count one fewer), then the entry is removed and the list drawn again.
void removeWord(const TreeImage& tree, LevelView& v);
// F3 in a group: the current word leaves it, unless it is the word through
// which the group was entered; its record in the word list has no group any
// more. A group's single record is emptied rather than removed.
void takeOutOfGroup(const TreeImage& tree, LevelView& v);
