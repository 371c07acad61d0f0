// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Drawing the text in its window: rows, the right-margin mark and the
// status numbers.
#pragma once

#include "app/context.h"

void drawLineBytes(Context& c, Pos first, uint16_t count, uint16_t width);
void drawRows(Context& c);
void redrawWindow(Context& c);
void drawLine(Context& c, int line, int row);
void drawMarginMark(Context& c, int row);
void updateStatusLine(Context& c);
// A statusLine that no line index has: the next updateStatusLine writes the
// status numbers anew.
constexpr uint16_t kRedrawStatus = 10000;
// Writes n in decimal at the current position.
void putDecimal(Context& c, unsigned n);
