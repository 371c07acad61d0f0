// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Entry points of the commands that the start-up and the key dispatcher
// call in other subsystems.
#pragma once

#include "app/context.h"

// Function-key menus and the print menu.
void pageLayoutMenu(Context& c);   // F1
void searchMenu(Context& c);       // F2
void wastebasketMenu(Context& c);  // F4
void filesMenu(Context& c);        // F6
void printMenu(Context& c);        // F7
void outlineMenu(Context& c);      // F10

// The selection commands: the menu (F3), then its items select (Ctrl-S),
// copy (Ctrl-D), cut (Del) and paste (Ins), numbered as in the menu.
enum class SelectionCommand { menu = 0, select = 1, copy = 2, cut = 3, paste = 4 };
void selectionCommand(Context& c, SelectionCommand command);
// Ctrl-V: empties the wastebasket without a question.
void emptyWastebasketNow(Context& c);
// Ctrl-C: continues the last search or replace.
void searchAgain(Context& c);

void dictionaryBrowser(Context& c);  // F8
void helpBrowser(Context& c);        // F9

// Loads the dictionary and help trees at the start of each document.
void loadStartTrees(Context& c);
// Installs the critical-error handler of the editions that have one.
void installDiskErrorHandler(Context& c);
