// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Adding and removing records of a tree image. Records are appended in the
// order of creation; a record inserted into a run moves the records behind
// it, and every reference follows the bytes it designates.
#pragma once

#include "trees/tree_image.h"

// A new, zero record at the end of the node table (the pool moves up by 6),
// or 0 after "PLUS DE PLACE". It is contiguous only with a run that already
// ends there, so callers use it to start a new run.
Pos appendNode(const TreeImage& tree);
// A new, zero record at q, a record of parent's run or the one just behind
// it; the caller has checked hasRoom (8). Inserted at the first record of
// parent's run, it becomes the first child of every node that lists that
// run. Returns the parent's position, which moves up with the records when
// it lay at or beyond q.
Pos insertNodeAt(const TreeImage& tree, Pos parent, Pos q);
// Removes record d of parent's run (d has no children); its text stays in
// the pool unreferenced. Returns the parent's position, which moves down
// when it lay beyond d.
Pos removeNode(const TreeImage& tree, Pos parent, Pos d);
