// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "print/print_commands.h"

#include "app/no_host.h"

// The item shows the spacing as its last character: "Interligne 1".
void toggleLineSpacing(Context& c) {
  uint8_t spacing = c.s.byte(Field::lineSpacing) == 1 ? 2 : 1;
  c.s.setByte(Field::lineSpacing, spacing);
  Pos first = Pos(c.s.pos(Field::menuFormat) + 1);
  Pos p = first;
  while (c.d.byte(p) != 10 && c.d.byte(p) != 0) p = Pos(p + 1);
  if (p > first) c.d.setByte(Pos(p - 1), uint8_t('0' + spacing));
}
