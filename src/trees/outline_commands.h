// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The commands of the outline menu (F10).
#pragma once

#include "app/context.h"

void editCurrentOutline(Context& c);
// What a transfer inserts of each node: "Transférer les titres", "Transférer
// le texte" or "Transférer tout".
enum class OutlineParts { titles = 1, bodies = 2, titlesAndBodies = 3 };
void transferOutline(Context& c, OutlineParts parts);
void newOutline(Context& c);
