// Laying the text out in lines of at most the page width.
#pragma once

#include "app/context.h"

// The line-break rule: the first byte of the line after the one at p.
Pos nextLineStart(const Context& c, Pos p);
void relayoutFromCursorLine(Context& c);
void relayoutToEnd(Context& c, int line);
void relayoutAll(Context& c);
void relocateCursor(Context& c);
// The index of the first entry that equals the text's end: its line count.
int lineCount(const Context& c);
