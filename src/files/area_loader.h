// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Reading a whole file into a fixed area.
#pragma once

#include "app/context.h"

// Reads the file named at `name` into the area from `start`; bytes go to
// positions below areaLimit, a NUL after the last one. Returns the NUL's
// position, or 0 when the file cannot be opened. A file longer than the
// area fills it and reports "PLUS DE PLACE".
Pos loadIntoArea(Context& c, Pos name, Pos start, Pos areaLimit);

// Writes a program's own file name into the scratch area for a DOS call.
Pos placeName(Context& c, const char* name);
