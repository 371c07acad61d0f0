// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The settings of the Format menu, each chosen with the arrows.
#include "print/print_commands.h"
#include "ui/input_fields.h"

#include "app/no_host.h"

// 0 is a valid margin, so Esc is told from it by messageShown; edition
// 1.01 takes 0 for "unchanged" whichever way it came.
void askLeftMargin(Context& c) {
  int16_t margin = askNumber(c, c.s.byte(Field::leftMargin), c.s.pos(Field::promptLeftMargin), 0, 30);
  bool unchanged = c.s.flag(Field::messageShown) || (c.ed.zeroLeftMarginUnchanged && margin == 0);
  if (!unchanged) c.s.setByte(Field::leftMargin, uint8_t(margin));
  c.s.setWord(Field::messageShown, 0);
}

// Both bounds are the current last page: within one opening of the print
// menu the last page can only be lowered.
void askPageRange(Context& c) {
  int16_t last = int16_t(c.s.word(Field::lastPrintPage));
  int16_t first = askNumber(c, int16_t(c.s.word(Field::firstPrintPage)), c.s.pos(Field::promptFirstPage), 1, last);
  if (first != 0) c.s.setWord(Field::firstPrintPage, uint16_t(first));
  first = int16_t(c.s.word(Field::firstPrintPage));
  last = askNumber(c, last, c.s.pos(Field::promptLastPage), first, last);
  if (last != 0) c.s.setWord(Field::lastPrintPage, uint16_t(last));
}

void askCopies(Context& c) {
  int16_t copies = askNumber(c, c.s.byte(Field::copies), c.s.pos(Field::promptCopies), 1, 5);
  if (copies != 0) c.s.setByte(Field::copies, uint8_t(copies));
}
