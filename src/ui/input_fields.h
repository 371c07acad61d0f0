// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Input fields in the pop-up window, through the shared work buffer.
#pragma once

#include "app/context.h"

void clearWorkBuffer(Context& c);
// 13 after Enter, 27 after Esc (with messageShown set).
uint16_t editLine(Context& c, uint16_t maximum, uint16_t column, uint16_t row);
// The name typed is left in the work buffer.
uint16_t askFileName(Context& c, Pos defaultName);
void askWord(Context& c, Pos destination, Pos label, uint16_t line);
// The value chosen with the arrows, or 0 after Esc (messageShown set).
int16_t askNumber(Context& c, int16_t value, Pos label, int16_t minimum, int16_t maximum);
