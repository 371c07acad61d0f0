// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/document_title.h"

#include "app/settings.h"
#include "convert/cp437.h"

// Finds the title field's place and size once, but reads the machine's memory at each call of the
// returned function, which so follows a changed name and must not outlive the machine.
std::function<std::string()> documentTitle(Machine& machine, const Edition& edition) {
  Settings settings(machine.data, *edition.layout, edition.memory.settings);
  Pos at = settings.pos(Field::documentTitle);
  uint16_t size = settings.size(Field::documentTitle);
  return [&machine, at, size] {
    std::string title;
    for (uint16_t i = 0; i < size; ++i) {
      uint8_t b = machine.data.byte(at + i);
      if (b == 0) break;
      title += utf8(cp437ToUnicode(b));
    }
    return title;
  };
}
