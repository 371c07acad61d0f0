// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Laying the text out in lines of at most the page width.
#pragma once

#include "app/context.h"

// The line-break rule on the text [p, end) in lines of at most width
// bytes: the first byte of the line after the one at p. Only carriage
// returns and spaces break lines; the end closes the last one.
Pos breakLine(const DataSpace& d, Pos p, Pos end, uint16_t width);
// The end of a NUL-ended text from p (the wastebasket, a help page, an
// outline body): the position of its NUL.
Pos nulEnded(const DataSpace& d, Pos p);
// The line-break rule in the document, at its page width.
Pos nextLineStart(const Context& c, Pos p);
void relayoutFromCursorLine(Context& c);
void relayoutToEnd(Context& c, int line);
void relayoutAll(Context& c);
void relocateCursor(Context& c);
// The index of the first entry that equals the text's end: its line count.
int lineCount(const Context& c);
