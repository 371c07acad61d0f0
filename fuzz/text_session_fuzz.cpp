// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Any bytes as a text file, and what the editor does with it once loaded:
// shown, saved under another name, printed and merged at its start, with
// the engine's invariants checked after each step. Every byte of the file
// is kept: the saved file is the loaded one. (load_file_fuzz is the
// loader alone, many times faster.)
#include <algorithm>

#include "app/startup.h"
#include "files/area_loader.h"
#include "files/file_access.h"
#include "kept_machine.h"
#include "print/text_printing.h"
#include "text/line_layout.h"
#include "text/text_display.h"

namespace {

std::string documentBytes(const Context& c) {
  TextBufferRef doc = c.doc();
  return {reinterpret_cast<const char*>(c.d.view(doc.start(), uint32_t(doc.end() - doc.start()))),
          size_t(doc.end() - doc.start())};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static KeptMachine kept;
  Context c(kept.fresh(edition102(), openDocument), edition102());
  kept.serve("FUZZ.TXT", bytes, size);

  c.s.setWord(Field::messageShown, 0);
  loadTextFile(c, placeName(c, "A:FUZZ.TXT"));
  relayoutAll(c);
  requireSound(c, "loaded");
  bool whole = !c.s.flag(Field::messageShown);
  if (whole) require(documentBytes(c) == std::string(reinterpret_cast<const char*>(bytes), size) + '\r', "bytes lost");
  drawLine(c, 0, 0);
  requireSound(c, "shown");

  // Saved under another name: the file holds every byte of the text.
  kept.removeFile("SAVED.TXT");
  c.s.setWord(Field::messageShown, 0);
  TextBufferRef doc = c.doc();
  writeFile(c, placeName(c, "A:SAVED.TXT"), doc.start(), Pos(doc.end() - 1));
  if (whole && !c.s.flag(Field::messageShown)) {
    std::string saved = kept.readFile("SAVED.TXT");
    require(saved == std::string(reinterpret_cast<const char*>(bytes), size), "saved bytes differ");
  }

  // Printed whole: the text's own pages, one form feed after each but the last.
  c.s.setWord(Field::messageShown, 0);
  uint16_t length = std::max<uint16_t>(doc.pageLength(), 1);
  uint16_t pages = uint16_t((lineCount(c) + 1) / length + 1);
  c.s.setWord(Field::firstPrintPage, 1);
  c.s.setWord(Field::lastPrintPage, pages);
  printPages(c);
  require(size_t(std::count(c.m.printer.bytes.begin(), c.m.printer.bytes.end(), 12)) <=
              pages + 1u + size_t(std::count(bytes, bytes + size, 12)),
          "more pages printed than the text has");

  c.s.setWord(Field::messageShown, 0);
  loadTextFile(c, placeName(c, "A:FUZZ.TXT"));
  relayoutAll(c);
  requireSound(c, "merged");
  return 0;
}
