// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "screen/character_screen.h"

#include <cstring>

#include "screen/key_table.h"

#include "app/no_host.h"

namespace {

// Draws characters, inverse characters and patterns cell by cell in a graphics mode, and reads raw
// keys. Its state lies in words of the data space at the offsets below: position, colour, cursor
// flags, the mode and vector to restore, and the address of the glyph table. The cursor is a block
// XORed onto its cell, so putChar and putInverseChar take it off before drawing and put it back
// after, unless it is suppressed. setMode has to come before inverse characters and patterns,
// which overwrite glyph 255 of the table it records, and before restoreMode.
enum ScreenVar : uint16_t {
  kColumn = 0,
  kRow = 2,
  kColour = 4,
  kDrawn = 6,
  kSuppressed = 8,
  kSavedMode = 10,
  kSavedVectorOffset = 12,
  kSavedVectorSegment = 14,
  kSourceOffset = 16,
  kSourceSegment = 18,
  kVarsSize = 20,
};

uint16_t var(const Context& c, ScreenVar v) { return c.d.word(c.mem.screenState + v); }
void setVar(Context& c, ScreenVar v, uint16_t x) { c.d.setWord(c.mem.screenState + v, x); }

constexpr uint8_t kScratch = 255;
constexpr uint8_t kBlock = 219;
// Bit 7 of the colour makes the BIOS XOR the glyph onto the screen, so drawing the same block
// twice brings back what was there.
constexpr uint8_t kXorWhite = 129;

// Draws glyph g with colour k at a cell through the BIOS write.
void drawAt(Context& c, uint8_t g, uint8_t k, uint16_t column, uint16_t row) {
  c.m.display.setCursor(uint8_t(column), uint8_t(row));
  c.m.display.writeGlyph(g, k);
}

// Glyph 255 of the table in use.
uint32_t scratchGlyph(const Context& c) {
  FarPtr source{var(c, kSourceSegment), var(c, kSourceOffset)};
  return source.linear() + 8u * kScratch;
}

void setScratch(Context& c, const uint8_t bytes[8]) { c.m.memory.writeGlyph(scratchGlyph(c), bytes); }

void showCursor(Context& c) {
  if (var(c, kSuppressed) || var(c, kDrawn)) return;
  drawAt(c, kBlock, kXorWhite, var(c, kColumn), var(c, kRow));
  setVar(c, kDrawn, 1);
}

void hideCursor(Context& c) {
  // Erasing is a second XOR at the stored position, so it has to happen before the column or row
  // changes, and only if the block is really there; otherwise it would draw one.
  if (var(c, kSuppressed) || !var(c, kDrawn)) return;
  drawAt(c, kBlock, kXorWhite, var(c, kColumn), var(c, kRow));
  setVar(c, kDrawn, 0);
}

void advance(Context& c) {
  uint16_t col = var(c, kColumn);
  // Only the low byte counts up: column 255 goes to 0, and the row does not change.
  setVar(c, kColumn, uint16_t((col & 0xFF00) | ((col + 1) & 0xFF)));
}

}  // namespace

uint16_t screenColumn(const Context& c) { return var(c, kColumn); }
uint16_t screenRow(const Context& c) { return var(c, kRow); }
uint16_t currentColour(const Context& c) { return var(c, kColour); }
void setCurrentColour(Context& c, uint16_t colour) { setVar(c, kColour, colour); }
bool cursorDrawn(const Context& c) { return var(c, kDrawn) != 0; }
bool cursorSuppressed(const Context& c) { return var(c, kSuppressed) != 0; }

void installFontTable(Context& c) {
  for (uint32_t i = 0; i < kFontTableSize; ++i)
    c.d.setByte(c.mem.fontTable + i, c.m.memory.read(c.m.memory.romFont().linear() + i));
  // Glyph 255 is the scratch glyph and starts out blank, at byte 2040 of the table.
  c.d.fill(c.mem.fontTable + 8u * kScratch, 8, 0);
}

void setMode(Context& c, uint8_t mode) {
  FarMemory& mem = c.m.memory;
  // The mode and the vector are saved before either is changed. A second call without restoreMode
  // between would save the mode set here in place of the earlier one.
  setVar(c, kSavedMode, c.m.display.mode());
  FarPtr vector = mem.vector(0x1F);
  setVar(c, kSavedVectorOffset, vector.offset);
  setVar(c, kSavedVectorSegment, vector.segment);
  FarPtr source;
  if (!mem.vector(0x60).isNull()) {
    FarPtr table = mem.residentTable();  // video function 14h
    // Moves whole paragraphs into the segment, for the same address with an offset below 16:
    // 1000:0123 becomes 1012:0003 in hexadecimal.
    source = {uint16_t(table.segment + table.offset / 16), uint16_t(table.offset % 16)};
  } else {
    source = mem.dataPointer(c.mem.fontTable);
    // In graphics modes the BIOS finds the glyphs from 128 up through vector 1Fh, hence the 128 *
    // 8 = 1024 bytes.
    mem.setVector(0x1F, {source.segment, uint16_t(source.offset + 1024)});
  }
  setVar(c, kSourceOffset, source.offset);
  setVar(c, kSourceSegment, source.segment);
  c.m.display.setMode(mode);
  if (mode == 4) {
    c.m.display.selectPalette(0);
    // The background is the high byte of the current colour, so the colour has to be set before
    // the mode.
    c.m.display.setBackground(uint8_t(var(c, kColour) >> 8));
  }
}

void restoreMode(Context& c) {
  c.m.display.setMode(uint8_t(var(c, kSavedMode)));
  c.m.memory.setVector(0x1F, {var(c, kSavedVectorSegment), var(c, kSavedVectorOffset)});
}

void moveTo(Context& c, uint16_t column, uint16_t row) {
  hideCursor(c);
  setVar(c, kColumn, column);
  setVar(c, kRow, row);
  showCursor(c);
}

namespace {

// The layer's variables when the cursor is suppressed (a run of drawing
// needs no cursor work), else nullptr.
uint8_t* suppressedVars(Context& c) {
  uint8_t* v = c.d.span(c.mem.screenState, kVarsSize);
  return v && (v[kSuppressed] | v[kSuppressed + 1]) ? v : nullptr;
}

// Within a run of drawing the cursor stays off: n cells are drawn from the
// column and the column moves on (its low byte, as the BIOS column is a byte).
template <class Write>
void drawSuppressed(Context& c, uint8_t* v, uint16_t n, Write write) {
  c.m.display.setCursor(v[kColumn], v[kRow]);
  write(v[kColour]);
  v[kColumn] = uint8_t(v[kColumn] + n);
}

}  // namespace

void putChar(Context& c, uint8_t ch) {
  if (uint8_t* v = suppressedVars(c))
    return drawSuppressed(c, v, 1, [&](uint8_t colour) { c.m.display.writeGlyph(ch, colour); });
  hideCursor(c);
  drawAt(c, ch, uint8_t(var(c, kColour)), var(c, kColumn), var(c, kRow));
  advance(c);
  showCursor(c);
}

void putChars(Context& c, Pos text, uint16_t count) {
  uint8_t* v = suppressedVars(c);
  const uint8_t* bytes = c.d.view(text, count);
  // Single characters are the way out when the cursor must be handled or the text cannot be had as
  // one run of bytes.
  if (!v || !bytes) {
    for (uint16_t i = 0; i < count; ++i) putChar(c, c.d.byte(uint32_t(text) + i));
    return;
  }
  drawSuppressed(c, v, count, [&](uint8_t colour) { c.m.display.writeGlyphRun(bytes, count, colour); });
}

void putInverseChar(Context& c, uint8_t ch) {
  hideCursor(c);
  FarPtr source{var(c, kSourceSegment), var(c, kSourceOffset)};
  uint8_t bytes[8];
  // Each row of the glyph is complemented, 3C becoming C3 in hexadecimal. Cells already drawn are
  // pixels, so the scratch glyph can be reused for the next character.
  for (int i = 0; i < 8; ++i) bytes[i] = uint8_t(~c.m.memory.read(source.linear() + 8u * ch + uint32_t(i)));
  setScratch(c, bytes);
  drawAt(c, kScratch, 1, var(c, kColumn), var(c, kRow));
  advance(c);
  showCursor(c);
}

void paintPattern(Context& c, Pos pattern, uint16_t column, uint16_t row) {
  uint8_t bytes[8];
  if (uint32_t(pattern) + 8 <= DataSpace::kSize)
    std::memcpy(bytes, c.d.view(pattern, 8), 8);
  else
    for (int i = 0; i < 8; ++i) bytes[i] = c.d.byte(uint32_t(pattern) + uint32_t(i));
  setScratch(c, bytes);
  drawAt(c, kScratch, 1, column, row);
}

void xorBlock(Context& c, uint16_t column, uint16_t row) { drawAt(c, kBlock, kXorWhite, column, row); }

void suppressCursor(Context& c) {
  if (var(c, kSuppressed)) return;
  // Comes before the flag is set, since hideCursor does nothing once it is. The flag is no count:
  // one releaseCursor undoes any number of calls.
  hideCursor(c);
  setVar(c, kSuppressed, 1);
}

void releaseCursor(Context& c) {
  if (!var(c, kSuppressed)) return;
  setVar(c, kSuppressed, 0);
  showCursor(c);
}

void clearScreen(Context& c, uint8_t colour) {
  for (uint16_t row = 0; row < 25; ++row)
    for (uint16_t column = 0; column < 80; ++column) drawAt(c, ' ', colour, column, row);
  // The drawing left the BIOS cursor in the last cell; it goes back to the stored position.
  c.m.display.setCursor(uint8_t(var(c, kColumn)), uint8_t(var(c, kRow)));
}

void repeatChar(Context& c, uint8_t ch, uint16_t count) {
  if (uint8_t* v = suppressedVars(c); v && count)
    return drawSuppressed(c, v, count, [&](uint8_t colour) { c.m.display.writeGlyphFill(ch, count, colour); });
  for (uint16_t i = 0; i < count; ++i) putChar(c, ch);
}

void putString(Context& c, Pos text) {
  suppressCursor(c);
  // A text without a NUL stops at the end of the data space.
  for (uint32_t p = text; p < DataSpace::kSize && c.d.byte(p); ++p) putChar(c, c.d.byte(p));
  releaseCursor(c);
}

void putInverseString(Context& c, Pos text) {
  suppressCursor(c);
  for (uint32_t p = text; p < DataSpace::kSize && c.d.byte(p); ++p) putInverseChar(c, c.d.byte(p));
  releaseCursor(c);
}

void putInverseField(Context& c, Pos text, uint16_t length, uint16_t width) {
  bool stopped = false;
  for (uint16_t i = 0; i < length && !stopped; ++i) {
    uint8_t ch = c.d.byte(uint32_t(text) + i);
    stopped = ch == 13;
    if (!stopped) putInverseChar(c, ch);
  }
  // A carriage return takes no cell and so adds a blank: with length 10, the return as its last
  // byte, and width 12, 9 characters and 3 blanks fill the field. The blanks are not inverse.
  int blanks = width - length + (stopped ? 1 : 0);  // callers keep length <= width
  if (blanks > 0) repeatChar(c, ' ', uint16_t(blanks));
}

namespace {

// Keys that yield no character are told apart by their scan code.
uint16_t keyCode(Keystroke k) { return k.character != 0 ? k.character : keyCodeForScan(k.scan); }

}  // namespace

uint16_t readRawKey(Context& c) { return keyCode(c.m.keyboard.readKeystroke()); }

std::optional<uint16_t> readRawKeyOrDrop(Context& c) {
  std::optional<Keystroke> k = c.m.keyboard.readKeystrokeOrDrop(c.m.droppedFile);
  if (!k) return std::nullopt;
  return keyCode(*k);
}
