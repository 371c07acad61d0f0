// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "screen/disk_error_handler.h"

#include <array>

#include "app/commands.h"

#include "app/no_host.h"

namespace {

// The box and its texts are the handler's own, not the settings record's.
constexpr int kLeft = 10, kTop = 10, kWidth = 60, kHeight = 8;
// Both edges are inclusive: 10 + 60 - 1 = 69 and 10 + 8 - 1 = 17, so loops over the box run to
// kRight and kBottom themselves.
constexpr int kRight = kLeft + kWidth - 1, kBottom = kTop + kHeight - 1;
constexpr uint8_t kColour = 66;  // replace drawing
constexpr uint8_t kTopLeft = 201, kTopRight = 187, kBottomLeft = 200, kBottomRight = 188, kVertical = 186,
                  kHorizontal = 205;
constexpr char kDiskText[] =
    "Probl\x8A"
    "me lors de l'acc\x8A"
    "s disque";
constexpr char kPrinterText[] =
    "Veuillez v\x82"
    "rifier l'imprimante";
constexpr char kRetryText[] =
    "Je vais retenter l'op\x82"
    "ration";
constexpr uint32_t kPauseCount = 40u * 65535u;

// Writes straight through the BIOS: the screen layer's position, colour and
// cursor stay as the interrupted operation left them.
void putAt(Display& display, int column, int row, uint8_t ch) {
  display.setCursor(uint8_t(column), uint8_t(row));
  display.writeGlyph(ch, kColour);
}

// Nothing wraps or clips here, so a text must fit between its start column and the frame. The
// longest one, 31 characters from column 16, ends at column 46. The cast keeps accented bytes such
// as 0x8A in the range 0 to 255 where char is signed.
void putTextAt(Display& display, int column, int row, const char* text) {
  for (; *text; ++text, ++column) putAt(display, column, row, uint8_t(*text));
}

// Blanking the inside matters as much as the frame: the texts cover only part of it, and the
// interrupted screen would show through elsewhere.
void drawBox(Display& display) {
  for (int column = kLeft; column <= kRight; ++column) {
    bool corner = column == kLeft || column == kRight;
    putAt(display, column, kTop, corner ? (column == kLeft ? kTopLeft : kTopRight) : kHorizontal);
    putAt(display, column, kBottom, corner ? (column == kLeft ? kBottomLeft : kBottomRight) : kHorizontal);
  }
  for (int row = kTop + 1; row < kBottom; ++row) {
    putAt(display, kLeft, row, kVertical);
    putAt(display, kRight, row, kVertical);
    for (int column = kLeft + 1; column < kRight; ++column) putAt(display, column, row, ' ');
  }
}

}  // namespace

CriticalAnswer diskErrorHandler(Context& c, const CriticalError& error) {
  // Both bits are needed: bit 7 of the class says the error is not an ordinary disk transfer, and
  // bit 15 of the attribute marks a character device. With either one clear, the disk text is
  // shown.
  bool characterDevice = (error.errorClass & 0x80) && (error.deviceAttribute & 0x8000);
  Display& display = c.m.display;
  // Cells are stored row by row, 480 in all: row 2, column 5 of the box is element 2 * 60 + 5 =
  // 125. The restoring loop must use the same formula.
  std::array<Display::CellImage, kWidth * kHeight> saved;
  for (int row = 0; row < kHeight; ++row)
    for (int column = 0; column < kWidth; ++column)
      saved[size_t(row * kWidth + column)] = display.cellImage(kLeft + column, kTop + row);
  // Read before drawBox, because each putAt moves the display's cursor.
  uint8_t cursorColumn = display.cursorColumn(), cursorRow = display.cursorRow();

  drawBox(display);
  putTextAt(display, kLeft + 6, kTop + 3, characterDevice ? kPrinterText : kDiskText);
  // This text goes on the bottom border itself, replacing part of the line, so it must come after
  // drawBox.
  putTextAt(display, kLeft + 16, kBottom, kRetryText);
  c.m.delay.busyWait(BusyLoop::diskErrorPause, kPauseCount);

  for (int row = 0; row < kHeight; ++row)
    for (int column = 0; column < kWidth; ++column)
      display.setCellImage(kLeft + column, kTop + row, saved[size_t(row * kWidth + column)]);
  display.setCursor(cursorColumn, cursorRow);
  return CriticalAnswer::retry;
}

// The stored handler holds a reference to c, so the context must outlive any disk or printer
// operation that can call it.
void installDiskErrorHandler(Context& c) {
  c.m.dos.setCriticalErrorHandler([&c](const CriticalError& error) { return diskErrorHandler(c, error); });
}
