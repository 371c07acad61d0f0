// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Any bytes as the settings file, read in the layout of each edition over
// the built-in values, and a document started on it and edited with its
// page width: it keeps its invariants inside the data space. (settings_fuzz
// is the loader alone.)
#include "app/startup.h"
#include "kept_machine.h"
#include "text/line_layout.h"
#include "text/text_buffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  for (const Edition* edition : {&edition102(), &edition101()}) {
    Context c(kept.fresh(*edition, writeBuiltIns), *edition);
    kept.serve("REGLAGE.VAR", data, size);
    loadSettings(c);
    initDocument(c);
    restoreDocument(c);
    relayoutAll(c);
    for (char ch : {'a', ' ', '\r'}) {
      insertChar(c, uint8_t(ch));
      relayoutFromCursorLine(c);
    }
    relocateCursor(c);
    requireSound(c, edition->programName);
  }
  return 0;
}
