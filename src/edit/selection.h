// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Selection, copy, cut and paste through the wastebasket.
#pragma once

#include "app/context.h"

// selectionCommand is declared with the dispatcher's entry points in
// app/commands.h.
void selectionMode(Context& c);
void takeSelection(Context& c, bool cut);
void pasteWastebasket(Context& c);
