// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The screen read back as text: 25 rows of the cells decoded against the
// glyph table, then a blank line and 25 rows of marks (' ' plain, 'I'
// inverse, 'P' painted: a cell that is no glyph, shown as '?').
#pragma once

#include <string>

#include "platform/machine.h"

std::string screenText(const Display& display, const uint8_t glyphs[2048]);

// Writes the screen text of the machine's display to a file.
bool writeScreenText(const Machine& m, const uint8_t glyphs[2048], const std::string& path);
