// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "ui/input_fields.h"

#include "screen/character_screen.h"
#include "screen/key_table.h"
#include "ui/frames.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

// Copies the NUL-terminated text at `from` into the work buffer, within it.
void copyIntoWorkBuffer(Context& c, Pos from) {
  // The whole buffer is zeroed first, which supplies the final NUL but also means that the source
  // must not be the work buffer itself.
  clearWorkBuffer(c);
  for (uint16_t i = 0; i + 1u < c.mem.workBufferSize && c.d.byte(uint32_t(from) + i); ++i)
    c.d.setByte(uint32_t(c.mem.workBuffer) + i, c.d.byte(uint32_t(from) + i));
}

}  // namespace

void clearWorkBuffer(Context& c) { c.d.fill(c.mem.workBuffer, c.mem.workBufferSize, 0); }

// Edits the text already in the work buffer, starting at its end. Throughout, x is column plus the
// characters before `at`, and m is maximum minus them: a default of 5 characters with a maximum of
// 12 leaves m at 7. The maximum must be below the buffer's size, since Enter may store its NUL
// just behind the last character.
uint16_t editLine(Context& c, uint16_t maximum, uint16_t column, uint16_t row) {
  Pos at = c.mem.workBuffer;
  int m = maximum;
  uint16_t x = column;
  for (; c.d.byte(at) && m > 0; at = Pos(at + 1), ++x, --m) {
    moveTo(c, x, row);
    putChar(c, c.d.byte(at));
  }
  for (;;) {
    moveTo(c, x, row);
    uint16_t k = readKey(c);
    if (k == key::enter) {
      // This also cuts off the rest of a default text longer than the maximum.
      c.d.setByte(at, 0);
      return key::enter;
    }
    if (k == key::escape) {
      c.s.setWord(Field::messageShown, 1);
      return key::escape;
    }
    if (k == key::backspace) {
      if (at == c.mem.workBuffer) continue;
      --x, at = Pos(at - 1), ++m;
      c.d.setByte(at, 0);
      suppressCursor(c);
      moveTo(c, x, row);
      putChar(c, ' ');
      releaseCursor(c);
      continue;
    }
    // Tested after Enter, Esc and Backspace so that these still work in a full field.
    if (m == 0) continue;
    c.d.setByte(at, uint8_t(k));
    at = Pos(at + 1), --m;
    suppressCursor(c);
    moveTo(c, x, row);
    putChar(c, uint8_t(k));
    releaseCursor(c);
    ++x;
  }
}

uint16_t askFileName(Context& c, Pos defaultName) {
  WindowRef window = c.s.popupWindow();
  clearWindow(c, window);
  moveInWindow(c, window, 0, 0);
  putString(c, c.s.pos(Field::promptFileName));
  copyIntoWorkBuffer(c, defaultName);
  // editLine takes screen coordinates, so this is inner column 2, row 1, below the prompt.
  return editLine(c, 12, uint16_t(window.column() + 3), uint16_t(window.row() + 2));
}

void askWord(Context& c, Pos destination, Pos label, uint16_t line) {
  WindowRef window = c.s.popupWindow();
  moveInWindow(c, window, 0, line);
  putInverseString(c, label);
  copyIntoWorkBuffer(c, destination);
  editLine(c, 28, uint16_t(window.column() + 1), uint16_t(window.row() + line + 2));
  // Copies up to 28 characters and their NUL, so the destination needs 29 bytes.
  for (uint16_t i = 0; i <= 28; ++i) {
    uint8_t b = c.d.byte(uint32_t(c.mem.workBuffer) + i);
    c.d.setByte(uint32_t(destination) + i, b);
    if (b == 0) break;
  }
  clearMessage(c);
}

int16_t askNumber(Context& c, int16_t value, Pos label, int16_t minimum, int16_t maximum) {
  WindowRef window = c.s.popupWindow();
  clearWindow(c, window);
  moveInWindow(c, window, 0, 0);
  putString(c, label);
  moveInWindow(c, window, 0, 4);
  putString(c, c.s.pos(Field::textArrowsThenEnter));
  int16_t v = value;
  for (;;) {
    clearWorkBuffer(c);
    Pos p = c.mem.workBuffer;
    // Held as an int so that -32768 can be negated.
    int magnitude = v < 0 ? -int(v) : v;
    if (v < 0) c.d.setByte(p, '-'), p = Pos(p + 1);
    char digits[6];
    int n = 0;
    // Digits come out last first and are stored in reverse: 42 gives 2, 4. The test at the end
    // lets 0 produce one digit.
    do digits[n++] = char('0' + magnitude % 10), magnitude /= 10;
    while (magnitude);
    while (n) c.d.setByte(p, uint8_t(digits[--n])), p = Pos(p + 1);
    moveInWindow(c, window, 8, 2);
    putString(c, c.mem.workBuffer);
    // Wipes the cell left over when the number gets shorter, as from 10 to 9.
    putChar(c, ' ');
    suppressCursor(c);
    uint16_t k = readKey(c);
    if (k == key::enter) {
      releaseCursor(c);
      return v;
    }
    if (k == key::escape) {
      releaseCursor(c);
      c.s.setWord(Field::messageShown, 1);
      // 0 may also be a valid choice, so callers must tell Esc by messageShown.
      return 0;
    }
    // The limits are tested for equality only, so the starting value must lie between them.
    if (k == key::right && v != maximum) ++v;
    if (k == key::left && v != minimum) --v;
  }
}
