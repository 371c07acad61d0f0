// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The outline editor: the outline's titles one level at a time in a framed
// window, each deeper level one cell further in, down to the fifth; titles
// typed in the list, bodies written with the text editor, the files menu at
// level 1.
#pragma once

#include "app/context.h"

// Runs on the outline image from level 1, the root's children, until Esc
// at level 1. The caller has set outlineActive, the colour and the files
// menu's count, and undoes them afterwards.
void editOutline(Context& c);
