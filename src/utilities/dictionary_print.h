// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Printing the dictionary (F7 in the word list).
#pragma once

#include "trees/tree_image.h"

// The root and then every word of the list: its title on a line, then its
// text cut into lines of 60 characters, each line after one space, and one
// more line end. A record without text prints nothing; no margin, no form
// feed. "PROBLEME D'IMPRIMANTE" and nothing printed when the printer is not
// ready.
void printDictionary(Context& c, const TreeImage& tree);
