// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The warning beep on the PC speaker.
#pragma once

#include "app/context.h"

void beep(Context& c);
