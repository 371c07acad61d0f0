// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// What a job leaves on the paper: the marks on each sheet of fanfold, in
// units of 1/8640 inch from the sheet's top-left corner, y going down.
// Characters are kept as glyph marks (the picture's dots come from the
// glyph table and the shape), bit images as columns of needle dots, and
// every character also as a text mark for the page's text layer.
#pragma once

#include <cstdint>
#include <vector>

#include "printer_render/paper.h"

namespace printer_render {

// How a character's 8x8 picture is laid out in dots. Its dot columns are
// `dotPitch` apart, each printed `columnRepeat` times `dotPitch / 2` apart
// (double width fills the gaps); its rows are `rowPitch` apart, each
// printed `rowRepeat` times half a row apart (double height); the rows are
// pushed right by `slant` for each row above the bottom one (italics).
struct GlyphShape {
  Units dotPitch;
  Units rowPitch;
  Units slant;
  uint8_t columnRepeat;
  uint8_t rowRepeat;
  bool operator==(const GlyphShape&) const = default;
};

struct GlyphMark {
  Units x, y;  // top-left corner of the picture's cell
  uint16_t shape;
  uint8_t code;  // in the glyph table (code page 437)
};

// One column of needle dots: bit 0 is the top needle, bit 8 the ninth.
struct ColumnMark {
  Units x, y;  // centre of the column, top of the head
  uint16_t pins;
};

// A character as text: its cell and its code page 437 code.
struct TextMark {
  Units x, y, width;
  uint8_t code;
};

struct Sheet {
  std::vector<GlyphMark> glyphs;
  std::vector<ColumnMark> columns;
  std::vector<TextMark> text;
};

// The needles of a 9-needle head are 1/72 inch apart; the dot a needle
// prints through the ribbon is a little wider (0.39 mm), so that the dots
// of a column, and those of a line at 80 to the inch, run together.
constexpr Units kNeedlePitch = kUnitsPerInch / 72;
constexpr Units kDotDiameter = kNeedlePitch * 11 / 10;

struct PrintedSheets {
  Paper paper;
  const uint8_t* glyphs;  // 256 pictures of 8 row bytes, top row first, bit 7 leftmost
  std::vector<GlyphShape> shapes;
  std::vector<Sheet> sheets;
  bool truncated = false;  // the job ran past kMaxSheets: the rest was dropped
};

// No job may make more sheets than this, whatever its bytes.
constexpr size_t kMaxSheets = 2000;

// Where the marks of a job are collected: positions along the paper run
// on from sheet to sheet, counted from the top of form of the first one.
class SheetCollector {
 public:
  SheetCollector(const Paper& paper, const uint8_t* glyphs) {
    out_.paper = paper;
    out_.glyphs = glyphs;
  }

  void glyph(Units x, Units paperY, const GlyphShape& shape, uint8_t code);
  void column(Units x, Units paperY, uint16_t pins);
  void text(Units x, Units paperY, Units width, uint8_t code);
  // At least one sheet, and every sheet up to the last one printed on:
  // paper fed past it with nothing printed makes no page.
  PrintedSheets finish();

 private:
  // The sheet under a point of the paper, and the point's height on it;
  // nothing once the job has run out of sheets.
  Sheet* sheetAt(Units paperY, Units& y);
  uint16_t shapeIndex(const GlyphShape& shape);

  PrintedSheets out_;
};

}  // namespace printer_render
