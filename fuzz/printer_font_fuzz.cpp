// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Any bytes as a printer font: read over the font area and a line holding
// every byte value printed with it in special mode, on a machine kept from
// one input to the next. Every character's picture is read, though those
// past the paper's width are dropped; nothing is accessed outside the data
// space and the bands sent are whole bit-image lines.
#include "files/area_loader.h"
#include "kept_machine.h"
#include "print/graphic_line.h"
#include "print/printer_font.h"
#include "print/text_printing.h"

namespace {

// The document: one line holding every byte value but the carriage return
// (which ends it).
void placeEveryByte(Context& c) {
  openDocument(c);
  TextBufferRef doc = c.doc();
  Pos p = doc.start();
  for (int b = 0; b < 256; ++b)
    if (b != 13) c.d.setByte(p++, uint8_t(b));
  c.d.setByte(p, 13);
  c.d.setByte(p + 1u, 0);
  doc.setEnd(Pos(p + 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  Context c(kept.fresh(edition102(), placeEveryByte), edition102());
  kept.serve("FONTE.FON", data, size);
  readPrinterFont(c, placeName(c, "A:FONTE.FON"));
  setSpecialMode(c, true);
  clearGraphicLine(c);
  printLine(c, c.doc().start(), uint16_t(c.doc().end() - c.doc().start()));
  setSpecialMode(c, false);
  require(c.d.faults() == 0, "data space faults");
  const std::vector<uint8_t>& out = c.m.printer.bytes;
  for (size_t i = 0; i + 4 < out.size(); ++i) {
    if (out[i] != 27 || out[i + 1] != '*') continue;
    size_t columns = out[i + 3] | size_t(out[i + 4]) << 8;
    require(i + 5 + columns <= out.size(), "a band cut short");
    i += 4 + columns;
  }
  return 0;
}
