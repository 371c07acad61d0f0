// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Any bytes as a file: loaded whole into a small area, and as a text file
// into an empty document and laid out, as the files menu does. The
// engine's invariants hold, and when the text had room for it every byte
// of the file is the document's, followed by its final carriage return.
#include <algorithm>

#include "app/startup.h"
#include "files/area_loader.h"
#include "files/file_access.h"
#include "kept_machine.h"
#include "text/line_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static KeptMachine kept;
  Context c(kept.fresh(edition102(), openDocument), edition102());
  kept.serve("FUZZ.TXT", bytes, size);

  constexpr uint16_t kArea = 1000;
  Pos start = c.mem.outlineArea;
  Pos nul = loadIntoArea(c, placeName(c, "A:FUZZ.TXT"), start, Pos(start + kArea));
  require(nul == start + std::min<size_t>(size, kArea) && c.d.byte(nul) == 0, "loadIntoArea: wrong end");

  c.s.setWord(Field::messageShown, 0);
  loadTextFile(c, placeName(c, "A:FUZZ.TXT"));
  relayoutAll(c);
  requireSound(c, "loaded");
  if (c.s.flag(Field::messageShown)) return 0;  // "PLUS DE PLACE": loaded in part
  TextBufferRef doc = c.doc();
  require(size_t(doc.end() - doc.start()) == size + 1, "bytes lost");
  const uint8_t* text = c.d.view(doc.start(), uint32_t(size + 1));
  require(std::equal(bytes, bytes + size, text) && text[size] == 13, "bytes changed");
  return 0;
}
