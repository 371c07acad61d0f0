// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The editing screen as a whole, and the two editing commands that work on
// the cursor line (F5 and Tab).
#pragma once

#include "app/context.h"

void enterEditScreen(Context& c);
void redisplay(Context& c);
void resumeDocument(Context& c);
void frameTextWindow(Context& c);
void centreLine(Context& c);
void insertTab(Context& c);
