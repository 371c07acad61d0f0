// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Going to a page, finding and replacing words.
#pragma once

#include "app/context.h"

void goToPage(Context& c);
void searchCommand(Context& c);
void replaceCommand(Context& c);
// searchAgain (Ctrl-C) is declared in app/commands.h.

// Moves the cursor past the next occurrence of searchText, from the cursor
// on and then from the start of the text, or warns.
void findNext(Context& c);
// One step of a replace pass: 1 when an occurrence was replaced or skipped,
// 0 when the pass is over (nothing more to find, or interrupted).
int replaceNext(Context& c);
// A replace pass begins at the cursor.
void startPass(Context& c);
// A whole pass from the pass start; an empty word is refused with "CE MOT
// N'EXISTE PAS".
void replaceThroughText(Context& c);

// Shared by the search commands.
// The pop-up window, 8 rows high, framed and cleared.
void openSearchDialog(Context& c);
// Where the searched text ends: the text's end, or the end of the table's
// last line when a loaded text holds more lines than the table.
Pos searchEnd(const Context& c);
// Whether searchText lies at p, byte for byte, before the final carriage
// return of the text and within the table's lines.
bool wordAt(const Context& c, Pos p);
// The length of searchText.
uint16_t wordLength(const Context& c);
