// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "utilities/run_utilities.h"

#include "app/startup.h"
#include "screen/character_screen.h"
#include "screen/images.h"
#include "text/text_buffer.h"
#include "ui/message_line.h"
#include "utilities/main_menu.h"
#include "utilities/utilities_area.h"

#include "app/no_host.h"

namespace {
// Brings the utilities up in order and hands over to the menu loop, which does not return.
// installMainMenu must come before the title is drawn, because the program's name is read back
// from the utilities area.
constexpr uint8_t kClearColour = 7;
}

void startUtilities(Context& c) {
  prepareMachine(c);
  runUtilities(c);
}

void runUtilities(Context& c) {
  showStartUp(c);

  c.d.fill(c.mem.textArea, c.mem.clearedBlockSize, 0);
  loadIcons(c);
  initDocument(c);
  restoreDocument(c);
  installMainMenu(c);

  suppressCursor(c);
  clearScreen(c, kClearColour);
  // warn also sets messageShown, so the first key read through readKey clears this row, name
  // included.
  warn(c, Field::titleLine);
  moveTo(c, 0, 0);
  putInverseString(c, utilitiesPos(c, utilities_var::programName));
  releaseCursor(c);
  menuLoop(c);
}
