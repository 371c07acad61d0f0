// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Any bytes as a printer job: the 9-needle printer prints them, on A4
// paper for an input of odd length and on letter paper otherwise. No byte stream may crash it, keep it busy for long
// (its work grows with the stream), or make more sheets than the bound; every mark lies on its sheet, within the widest
// line a head can print. (printer_pdf_fuzz writes the PDF of the sheets too.)
#include "kept_machine.h"
#include "platform/rom_font.h"
#include "printer_render/escp_printer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace printer_render;
  const Paper& paper = size % 2 ? kA4 : kLetter;
  PrintedSheets sheets = printJob({data, size}, paper, kRomFont);
  require(!sheets.sheets.empty() && sheets.sheets.size() <= kMaxSheets, "sheets out of bounds");
  for (const Sheet& sheet : sheets.sheets) {
    for (const GlyphMark& g : sheet.glyphs)
      require(g.x >= 0 && g.x < kHeadLeft + 2 * 136 * kUnitsPerInch / 10 && g.y >= 0 && g.y < paper.height,
              "a character off its sheet");
    for (const ColumnMark& m : sheet.columns)
      require(m.x >= 0 && m.x < kHeadLeft + 136 * kUnitsPerInch / 10 && m.y >= 0 && m.y < paper.height,
              "a dot column off its sheet");
  }
  return 0;
}
