// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The cursor model: a line, a column that may stand past the line's end, a
// row of the window and the line shown on its top row.
#pragma once

#include "app/context.h"

void syncCursor(Context& c);
void cursorLeft(Context& c);
void cursorRight(Context& c);
void cursorUp(Context& c);
void cursorDown(Context& c);
void cursorHome(Context& c);
void cursorEnd(Context& c);
void lineStart(Context& c);
void lineEnd(Context& c);
void scrollBack(Context& c);
void scrollAhead(Context& c);
void followCursor(Context& c);
// Places the block cursor at the cursor's cell of the text window.
void placeScreenCursor(Context& c);
