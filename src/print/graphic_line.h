// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The graphic line of special printing: the dots of one text line, 16 rows
// of 80 cells (rows 0 to 7 the first band, 8 to 15 the second), built from
// the printer font's pictures and printed as bit-image bands. Special mode
// routes the characters and line ends of a print here.
#pragma once

#include "app/context.h"

bool specialMode(const Context& c);
void setSpecialMode(Context& c, bool on);

// Zero dots, and the next character at cell 0.
void clearGraphicLine(Context& c);
// The character's picture at cell fontCursor, which advances by its width.
void addCharPicture(Context& c, uint8_t ch);
// A margin or a character went into the line since it was cleared.
bool graphicLineHoldsAnything(const Context& c);
// One band, or two joined bands for a double-size font, then the line is
// cleared; a printer problem warns and leaves messageShown up.
void printGraphicLine(Context& c);
