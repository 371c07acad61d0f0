// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The life of utilitaires: its start and its main menu.
#pragma once

#include "app/context.h"

// Reads the settings, prepares the display and runs runUtilities.
[[noreturn]] void startUtilities(Context& c);
// The start-up picture, the working areas, the title line, then the menu
// loop; returns only by HostExit.
[[noreturn]] void runUtilities(Context& c);
