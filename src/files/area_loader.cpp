// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "files/area_loader.h"

#include "text/text_buffer.h"

#include "app/no_host.h"

Pos loadIntoArea(Context& c, Pos name, Pos start, Pos areaLimit) {
  DosResult opened = c.m.dos.open(name);
  if (!opened.ok) return 0;
  uint16_t handle = opened.value;
  Pos next = start;
  // Reads what the area can take, then one byte more to learn whether the
  // file was longer: the same outcome as reading byte by byte.
  while (next < areaLimit) {
    DosResult got = c.m.dos.read(handle, next, uint16_t(areaLimit - next));
    if (!got.ok || got.value == 0) break;
    next = Pos(next + got.value);
  }
  if (next >= areaLimit) {
    uint8_t saved = c.d.byte(next);
    DosResult more = c.m.dos.read(handle, next, 1);
    c.d.setByte(next, saved);
    if (more.ok && more.value == 1) noRoom(c);
  }
  c.d.setByte(next, 0);
  c.m.dos.close(handle);
  return next;
}

Pos placeName(Context& c, const char* name) {
  Pos at = c.mem.scratch;
  uint32_t i = 0;
  for (; name[i] && i < 31; ++i) c.d.setByte(at + i, uint8_t(name[i]));
  c.d.setByte(at + i, 0);
  return at;
}
