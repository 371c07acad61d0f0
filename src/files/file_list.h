// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// File lists in the work buffer, shown as a scrolling menu to pick a name.
// The list has the shape of a menu text: a count byte, each name without
// its extension followed by a line feed, then a NUL.
#pragma once

#include "app/context.h"

// Fills the work buffer with the names that match the full name `pattern`.
// The list stops before it would overflow the buffer or its count byte.
void listFiles(Context& c, Pos pattern);
// Lists the current kind of file on the current drive and lets the user
// choose: the chosen name in the work buffer (ended by a line feed; an
// empty name when the list was empty), or 0 after Esc.
Pos pickFile(Context& c);
