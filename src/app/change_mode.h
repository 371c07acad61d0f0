// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// "Changer de mode" of edition 1.01: switches between the 80-column layout
// (mode 6) and the 40-column layout (mode 4).
#pragma once

#include "app/context.h"

void changeMode(Context& c);
