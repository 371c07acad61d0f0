// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The wastebasket: looking at it and emptying it.
#pragma once

#include "app/context.h"

void viewWastebasket(Context& c);
void emptyWastebasket(Context& c);
void toggleAutoEmpty(Context& c);
