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
void removeChar(Context& c);
void deleteAtCursor(Context& c);
void typeChar(Context& c, uint16_t key);

// Moves the bytes [a, b] up (to higher positions) or down by d.
void moveUp(Context& c, Pos a, Pos b, uint16_t d);
void moveDown(Context& c, Pos a, Pos b, uint16_t d);
// Adds delta to every line entry after `line` up to the end mark.
void shiftEntriesAfter(Context& c, int line, int delta);
