// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The soundness of a tree image in its area: "" when it holds, else what
// breaks. Texts are whole (two NULs) inside the pool and do not overlap;
// runs lie in the node table behind the root and do not partly overlap,
// nor are shared unless the tree shares runs (a run of no records is
// ignored); no record is its own ancestor; and the free space behind
// poolEnd is zero when the end is kept.
#pragma once

#include <string>

#include "trees/tree_image.h"

std::string checkTreeImage(const TreeImage& tree);

// The children of a record as titles, their own children in brackets:
// "A(B,C),D"; an entry without text is "-".
std::string treeShape(const TreeImage& tree, Pos node);
// A record's title as it is stored (code page 437); empty without text.
std::string titleOf(const TreeImage& tree, Pos node);
