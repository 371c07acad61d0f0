// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The engine's invariants over the document and its line table; an empty
// result when they hold.
#pragma once

#include <string>

#include "app/context.h"

std::string checkInvariants(const Context& c);
