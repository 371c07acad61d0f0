// Pull-down menus: a menu text (count byte, items ended by line feeds, a
// NUL) run in the pop-up window, and a table of routines for its items.
#pragma once

#include "app/context.h"

using MenuHandler = void (*)(Context&);

// 0 when left with Esc, else the number (from 1) of the chosen item.
uint16_t runMenu(Context& c, Pos menuText);
// runMenu, then handlers[result]; then the text window is redrawn unless
// the Format submenu is repeating.
void openMenu(Context& c, Pos menuText, const MenuHandler* handlers);
