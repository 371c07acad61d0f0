// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The "UTILITAIRES" main menu and its loop.
#pragma once

#include "app/context.h"

// Writes the menu text and the program's name into the utilities area.
void installMainMenu(Context& c);
// Runs the main menu until "QUITTER" ends the program.
[[noreturn]] void menuLoop(Context& c);
