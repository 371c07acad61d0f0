// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The document: one run of bytes in its area, with the insertion and
// deletion primitives that keep the line table's entries in step.
#pragma once

#include "app/context.h"

void initLineStarts(Context& c);
void restoreDocument(Context& c);
void saveDocument(Context& c);
void noRoom(Context& c);
// Returns false when the byte was refused for lack of room.
bool insertByte(Context& c, uint8_t byte);
bool insertChar(Context& c, uint8_t byte);
// How many bytes insertChar would take one after the other from here
// before one is refused.
uint32_t roomForChars(const Context& c);
// The `count` bytes that lie just past the text's end (after its NUL)
// taken in at the cursor, as insertChar of each in turn would.
void insertCharsFromEnd(Context& c, uint16_t count);
void removeChar(Context& c);
void deleteAtCursor(Context& c);
void typeChar(Context& c, uint16_t key);

// Moves the bytes [a, b] up (to higher positions) or down by d.
void moveUp(Context& c, Pos a, Pos b, uint16_t d);
void moveDown(Context& c, Pos a, Pos b, uint16_t d);
// Adds delta to every line entry after `line` up to the end mark.
void shiftEntriesAfter(Context& c, int line, int delta);
