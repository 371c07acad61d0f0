// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "files/file_list.h"

#include "files/area_loader.h"
#include "files/file_area.h"
#include "files/file_names.h"
#include "ui/menu_runner.h"

#include "app/no_host.h"

namespace {
// Turns a directory search into a menu held in workBuffer, a count byte and then names each ended
// by a line feed, and maps the chosen number back to the position of its name. Both steps rely on
// that layout.
constexpr uint16_t kLongestBase = 8;
// The count is one byte; a 256th name would wrap it to 0.
constexpr uint8_t kMostNames = 255;
}  // namespace

void listFiles(Context& c, Pos pattern) {
  Pos found = Pos(c.mem.scratch + file_area::searchArea + Dos::kFoundName);
  Pos list = c.mem.workBuffer;
  uint32_t end = uint32_t(list) + c.mem.workBufferSize;
  c.m.dos.setTransferArea(Pos(c.mem.scratch + file_area::searchArea));
  c.d.setByte(list, 0);
  c.d.setByte(list + 1u, 0);
  Pos out = Pos(list + 1);
  for (DosResult r = c.m.dos.findFirst(pattern); r.ok; r = c.m.dos.findNext()) {
    // Room for the longest name with its line feed and the final NUL.
    if (c.d.byte(list) == kMostNames || out + kLongestBase + 2u > end) break;
    // Stops at the dot: LETTRE.TXT is listed as LETTRE.
    for (Pos p = found; p < found + kLongestBase && c.d.byte(p) && c.d.byte(p) != '.';
         p = Pos(p + 1), out = Pos(out + 1))
      c.d.setByte(out, c.d.byte(p));
    c.d.setByte(out, 10);
    out = Pos(out + 1);
    c.d.setByte(out, 0);
    c.d.setByte(list, uint8_t(c.d.byte(list) + 1));
  }
}

Pos pickFile(Context& c) {
  buildFileName(c, placeName(c, "????????"));
  listFiles(c, c.s.pos(Field::pathBuffer));
  uint16_t chosen = runMenu(c, c.mem.workBuffer);
  if (chosen == 0) return 0;
  Pos p = Pos(c.mem.workBuffer + 1);
  // Choice 3 passes two line feeds and lands on the third name; a NUL ends the walk early.
  for (uint16_t i = 1; i < chosen && c.d.byte(p); ++i) {
    while (c.d.byte(p) && c.d.byte(p) != 10) p = Pos(p + 1);
    if (c.d.byte(p) == 10) p = Pos(p + 1);
  }
  return p;
}
