// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The edit loop's dispatcher: each key read becomes a command.
#pragma once

#include "app/context.h"

void dispatchKeys(Context& c);
