// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Sorting a level of the dictionary (F4).
#pragma once

#include "trees/level_view.h"
#include "trees/tree_image.h"

// Orders `a` and `b` as titles folded with the initial-letter folding,
// compared as unsigned bytes, a prefix first; a text of 0 is empty.
// Negative, 0 or positive.
int compareFolded(const DataSpace& d, Pos a, Pos b);
// Puts the records of the listed run in ascending order of their titles by
// exchanging whole records (text, children and count together).
void sortLevel(const TreeImage& tree, const LevelView& v);
