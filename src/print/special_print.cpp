// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "print/graphic_line.h"
#include "print/print_commands.h"
#include "screen/character_screen.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {
constexpr uint16_t kAnswerColumn = 38;
}  // namespace

// The text printed as dot graphics with the printer font, after the offer
// to load another font; nothing is printed when that choice is abandoned.
void specialPrint(Context& c) {
  showMessage(c, Field::askChangeCharacters);
  moveTo(c, kAnswerColumn, 0);
  if (askYesNo(c) == 0) loadPrinterFont(c);
  clearMessage(c);
  if (c.s.flag(Field::messageShown)) {
    c.s.setWord(Field::messageShown, 0);
    return;
  }
  setSpecialMode(c, true);
  suppressCursor(c);
  clearGraphicLine(c);
  printText(c);
  releaseCursor(c);
  setSpecialMode(c, false);
}
