// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Framed rectangles of cells.
#pragma once

#include "app/context.h"

void drawFrame(Context& c, const WindowRef& window, Field style);
void clearWindow(Context& c, const WindowRef& window);
void moveInWindow(Context& c, const WindowRef& window, int column, int row);
