// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Handing a node's body to the text editor and taking it back: the rest of
// the pool moves to the work limit, so that all the free space lies behind
// the body, and the working document is set on it.
#pragma once

#include "trees/tree_image.h"

// The caller has given the node a text (ensureText) and checked hasRoom (10).
void openBody(const TreeImage& tree, Pos node);
// After the edit loop: the body ends with a NUL again, the unused room goes
// back behind poolEnd and the free space is zero.
void closeBody(const TreeImage& tree);
