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
constexpr uint8_t kClearColour = 7;
}

void startUtilities(Context& c) {
  installFontTable(c);
  c.s.writeBuiltIns(c.ed);
  loadSettings(c);
  setMode(c, startMode(c));
  runUtilities(c);
}

void runUtilities(Context& c) {
  setCurrentColour(c, c.s.word(Field::textColour));
  suppressCursor(c);
  showStartPicture(c, c.ed.pictureFile);
  c.m.delay.busyWait(BusyLoop::startPause, 65535);
  setCurrentColour(c, c.s.word(Field::textColour));

  c.d.fill(c.mem.textArea, c.mem.clearedBlockSize, 0);
  loadIcons(c);
  initDocument(c);
  restoreDocument(c);
  installMainMenu(c);

  suppressCursor(c);
  clearScreen(c, kClearColour);
  warn(c, Field::titleLine);
  moveTo(c, 0, 0);
  putInverseString(c, utilitiesPos(c, utilities_var::programName));
  releaseCursor(c);
  menuLoop(c);
}
