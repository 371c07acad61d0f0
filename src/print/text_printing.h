// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The page and line loop shared by plain and special printing: pages of
// the text's own layout, the left margin, the line ends and form feeds.
#pragma once

#include "app/context.h"

// Pages firstPrintPage to lastPrintPage once; stops when messageShown goes up.
void printPages(Context& c);
// Margin, the line's bytes up to a carriage return (not sent), line end.
void printLine(Context& c, Pos start, uint16_t length);
// To the printer, or in special mode to the graphic line.
void sendChar(Context& c, uint8_t ch);
// lineSpacing carriage returns, each with a line feed when
// lineFeedAfterReturn is set; in special mode the graphic line first.
void endLine(Context& c);
