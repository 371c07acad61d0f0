// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Any stream of keystrokes (character byte, scan code pairs) through the
// whole editor, on a machine kept from one stream to the next (its drive
// emptied of what the last stream saved): the invariants hold whenever a
// key is read, and nothing is accessed outside the data space.
#include "app/startup.h"
#include "kept_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  kept.clearDrive();
  Context c(kept.fresh(), edition102());
  bool started = false;
  kept.keys().set(keystrokesOf(data, size));
  // The first key is read on the editing screen, once the document exists.
  kept.keys().beforeKey = [&] {
    if (started) requireSound(c, "key read");
    started = true;
  };
  runUntilKeysEnd(c, startEditor);
  requireSound(c, "end");
  return 0;
}
