// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A text shown in a framed window, nine lines at a time, broken at 28
// columns (the wastebasket view and the help texts).
#pragma once

#include "app/context.h"

// Returns when the user has seen the whole text or pressed Esc.
void showTextWindow(Context& c, Pos text);
