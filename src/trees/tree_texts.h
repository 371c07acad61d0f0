// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The texts of a tree image: a title, a NUL, a body, a NUL. A new text
// claims the two zero bytes at poolEnd; growing or shrinking a title moves
// the rest of the pool and the references of the texts behind it.
#pragma once

#include "trees/tree_image.h"

// The first byte of the body of the text at `text` (just past the title's NUL).
Pos bodyOf(const DataSpace& d, Pos text);
uint16_t titleLength(const DataSpace& d, Pos text);

// Gives the node an empty text when it has none. False, after "PLUS DE
// PLACE", only when the area itself has no two bytes left.
bool ensureText(const TreeImage& tree, Pos node);
// Inserts a byte at p, inside the node's title (the caller has checked
// hasRoom (1)); false, after "PLUS DE PLACE", when the area is full.
bool insertTitleByte(const TreeImage& tree, Pos node, Pos p, uint8_t byte);
// Removes the title byte at p.
void deleteTitleByte(const TreeImage& tree, Pos node, Pos p);
