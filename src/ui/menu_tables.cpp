// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The function-key menus of the editor: each menu text of the settings
// record with its table of routines (entry 0 runs on Esc).
#include "app/change_mode.h"
#include "app/commands.h"
#include "edit/search.h"
#include "edit/wastebasket.h"
#include "files/file_commands.h"
#include "print/print_commands.h"
#include "text/page_layout.h"
#include "trees/outline_commands.h"
#include "ui/menu_runner.h"

#include "app/no_host.h"

namespace {

void nothing(Context&) {}
void leaveFormatMenu(Context& c) { c.s.setByte(Field::formatMenuOpen, 0); }
void formatMenu(Context& c);

// "Changer de mode" exists in edition 1.01 only: each edition takes as many
// entries as its menu has items.
constexpr MenuHandler kPageLayout[] = {nothing,     setPageWidth,   setPageLength, setTabWidth,
                                       justifyText, compressSpaces, newText,       changeMode};
constexpr MenuHandler kSearch[] = {nothing, goToPage, searchCommand, replaceCommand};
constexpr MenuHandler kWastebasket[] = {nothing, viewWastebasket, emptyWastebasket, toggleAutoEmpty};
constexpr MenuHandler kFiles[] = {nothing,     driveCommand,  catalogueCommand, loadCommand,
                                  saveCommand, deleteCommand, quitCommand};
constexpr MenuHandler kPrint[] = {nothing, formatMenu, printText, specialPrint, loadPrinterFont};
constexpr MenuHandler kFormat[] = {leaveFormatMenu, toggleLineSpacing, askLeftMargin,
                                   askPageRange,    askCopies,         printText};
constexpr MenuHandler kOutline[] = {nothing,
                                    editCurrentOutline,
                                    [](Context& c) { transferOutline(c, OutlineParts::titles); },
                                    [](Context& c) { transferOutline(c, OutlineParts::bodies); },
                                    [](Context& c) { transferOutline(c, OutlineParts::titlesAndBodies); },
                                    newOutline};

// The Format submenu comes back after each setting, until Esc or a
// complete print clears formatMenuOpen.
void formatMenu(Context& c) {
  c.s.setByte(Field::formatMenuOpen, 1);
  while (c.s.flag(Field::formatMenuOpen)) openMenu(c, c.s.pos(Field::menuFormat), kFormat);
}

}  // namespace

void pageLayoutMenu(Context& c) {
  openMenu(c, c.s.pos(Field::menuPageLayout), MenuHandlers(kPageLayout).first(c.ed.pageLayoutItems + 1u));
}
void searchMenu(Context& c) { openMenu(c, c.s.pos(Field::menuSearch), kSearch); }
void wastebasketMenu(Context& c) { openMenu(c, c.s.pos(Field::menuWastebasket), kWastebasket); }
void filesMenu(Context& c) { openMenu(c, c.s.pos(Field::menuFiles), kFiles); }
void outlineMenu(Context& c) { openMenu(c, c.s.pos(Field::menuOutline), kOutline); }

void printMenu(Context& c) {
  selectWholeText(c);
  openMenu(c, c.s.pos(Field::menuPrint), kPrint);
}
