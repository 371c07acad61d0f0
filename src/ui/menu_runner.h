// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Pull-down menus: a menu text (count byte, items ended by line feeds, a
// NUL) run in the pop-up window, and a table of routines for its items.
#pragma once

#include <span>

#include "app/context.h"

using MenuHandler = void (*)(Context&);

// 0 when left with Esc, else the number (from 1) of the chosen item.
uint16_t runMenu(Context& c, Pos menuText);
// Entry 0 runs on Esc, entry i for item i.
using MenuHandlers = std::span<const MenuHandler>;

// runMenu, then the handler of the result; then the text window is redrawn
// unless the Format submenu is repeating. A choice beyond the table (a
// count byte raised by a settings file) runs nothing.
void openMenu(Context& c, Pos menuText, MenuHandlers handlers);

// Shows only the first `count` items of a menu text of the settings record
// (the others stay in it, hidden); returns the count it had, for the caller
// to put back the same way.
uint8_t setMenuCount(Context& c, Field menu, uint8_t count);
