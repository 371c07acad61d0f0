// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "printer_render/printed_sheets.h"

#include <algorithm>

namespace printer_render {

// Divides the paper into sheets: on Letter, 95040 units high, position 100000 falls on sheet 1 at
// y 4960. Positions above the first top of form are moved down to it.
Sheet* SheetCollector::sheetAt(Units paperY, Units& y) {
  Units fromTop = std::max<Units>(0, kTopOfForm + paperY);
  Units index = fromTop / out_.paper.height;
  if (index >= Units(kMaxSheets)) {
    out_.truncated = true;
    return nullptr;
  }
  // Sheets passed over are made too, as blank ones. Growing the vector may move its sheets, so a
  // returned pointer holds only until the next call.
  if (size_t(index) >= out_.sheets.size()) out_.sheets.resize(size_t(index) + 1);
  y = fromTop - index * out_.paper.height;
  return &out_.sheets[size_t(index)];
}

// Reuses the index of an equal shape, so marks alike in shape and code share one PDF form.
uint16_t SheetCollector::shapeIndex(const GlyphShape& shape) {
  auto found = std::find(out_.shapes.begin(), out_.shapes.end(), shape);
  if (found != out_.shapes.end()) return uint16_t(found - out_.shapes.begin());
  out_.shapes.push_back(shape);
  return uint16_t(out_.shapes.size() - 1);
}

void SheetCollector::glyph(Units x, Units paperY, const GlyphShape& shape, uint8_t code) {
  Units y = 0;
  if (Sheet* sheet = sheetAt(paperY, y)) sheet->glyphs.push_back({kHeadLeft + x, y, shapeIndex(shape), code});
}

void SheetCollector::column(Units x, Units paperY, uint16_t pins) {
  Units y = 0;
  if (Sheet* sheet = sheetAt(paperY, y)) sheet->columns.push_back({kHeadLeft + x, y, pins});
}

void SheetCollector::text(Units x, Units paperY, Units width, uint8_t code) {
  Units y = 0;
  if (Sheet* sheet = sheetAt(paperY, y)) sheet->text.push_back({kHeadLeft + x, y, width, code});
}

PrintedSheets SheetCollector::finish() {
  // A job that printed nothing still gives one blank page.
  if (out_.sheets.empty()) out_.sheets.resize(1);
  return std::move(out_);
}

}  // namespace printer_render
