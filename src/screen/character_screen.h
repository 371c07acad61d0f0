// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The character-cell screen on the graphics display: a current position and
// colour, the program's glyph table with its scratch glyph 255, and a block
// cursor kept by exclusive-or drawing.
#pragma once

#include <cstdint>
#include <optional>

#include "app/context.h"

void setMode(Context& c, uint8_t mode);
void restoreMode(Context& c);
void moveTo(Context& c, uint16_t column, uint16_t row);
void putChar(Context& c, uint8_t ch);
// As putChar for each of count bytes of the data space from text.
void putChars(Context& c, Pos text, uint16_t count);
void putInverseChar(Context& c, uint8_t ch);
void paintPattern(Context& c, Pos pattern, uint16_t column, uint16_t row);
void xorBlock(Context& c, uint16_t column, uint16_t row);
void suppressCursor(Context& c);
void releaseCursor(Context& c);
void clearScreen(Context& c, uint8_t colour);
void repeatChar(Context& c, uint8_t ch, uint16_t count);
void putString(Context& c, Pos text);
void putInverseString(Context& c, Pos text);
void putInverseField(Context& c, Pos text, uint16_t length, uint16_t width);
uint16_t readRawKey(Context& c);
// The same wait at the editing screen, which a file dropped on the window
// ends as well: nothing then.
std::optional<uint16_t> readRawKeyOrDrop(Context& c);

// The layer's variables, kept in the data space.
uint16_t screenColumn(const Context& c);
uint16_t screenRow(const Context& c);
uint16_t currentColour(const Context& c);
void setCurrentColour(Context& c, uint16_t colour);
bool cursorDrawn(const Context& c);
bool cursorSuppressed(const Context& c);

// Copies the standard shapes into the program's glyph table (at start).
void installFontTable(Context& c);
