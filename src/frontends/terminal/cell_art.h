// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The terminal character that shows a screen cell: a glyph's own
// character (in reverse video when the cell holds it inverse); for a
// painted cell, braille dots that follow its pattern, each dot standing for
// a block of 4x2 pixels. A mostly set pattern is drawn as its complement in
// reverse video, so that the cell keeps its weight.
#pragma once

#include "frontends/host/cell_reading.h"

struct CellArt {
  char32_t character;
  bool reverse;
  bool operator==(const CellArt&) const = default;
};

CellArt cellArt(const CellReading& cell);
