// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Any bytes as the settings file, read in the layout of each edition over
// the built-in values: the line table's end mark stays 0, the working
// fields hold their built-in values whatever the file had there, and
// nothing is accessed outside the data space. (settings_session_fuzz
// starts a document on the settings read and types in it.)
#include <cstring>

#include "app/settings_layout.h"
#include "app/startup.h"
#include "kept_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  for (const Edition* edition : {&edition102(), &edition101()}) {
    Context c(kept.fresh(*edition, writeBuiltIns), *edition);
    const DataSpace& builtIns = kept.prepared();
    kept.serve("REGLAGE.VAR", data, size);
    loadSettings(c);
    require(c.lines.entry(LineTable::kEndMark) == 0, "end mark");
    for (int i = 0; i < kFieldCount; ++i) {
      Field f = Field(i);
      if (fieldSource(f) != FieldSource::working || !c.s.has(f)) continue;
      require(std::memcmp(c.d.view(c.s.pos(f), c.s.size(f)), builtIns.view(c.s.pos(f), c.s.size(f)), c.s.size(f)) == 0,
              "a working field loaded from the file");
    }
    require(c.d.faults() == 0, "data space faults");
  }
  return 0;
}
