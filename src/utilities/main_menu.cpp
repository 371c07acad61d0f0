// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "utilities/main_menu.h"

#include <array>
#include <string>

#include "app/memory_layout.h"
#include "screen/character_screen.h"
#include "ui/menu_runner.h"
#include "ui/message_line.h"
#include "utilities/start_tool.h"
#include "utilities/tree_editor.h"
#include "utilities/utilities_area.h"

#include "app/no_host.h"

namespace {

// Runs the main menu: menuLoop shows the text that installMainMenu put in the utilities area,
// calls the handler of the chosen item and starts again, until quit terminates the program. A
// handler that sets menuRepeat brings the menu back over the screen as it is; otherwise the screen
// is cleared first.
constexpr const char* kProgramName = "UTILITAIRES";
// The count byte has a literal of its own because the E of EDITEUR is a hexadecimal digit and
// would be read into the escape. The count must match the items and kHandlers, less its Esc entry.
constexpr const char* kMainMenu =
    "\x05"
    "EDITEUR D'AIDE\nEDITEUR DE DICTIONNAIRES\nEDITEUR DE CARACTERES\nCONFIGURATION\nQUITTER\n";
constexpr uint8_t kClearColour = 7;

void repeatMenu(Context& c) { c.d.setWord(utilitiesPos(c, utilities_var::menuRepeat), 1); }
void helpEditor(Context& c) { editTree(c, TreeMode::help); }
void dictionaryEditor(Context& c) { editTree(c, TreeMode::dictionary); }
// A tool that could not be started is said on the cleared screen, with the
// menu shown over it at once.
void runTool(Context& c, const char* programName) {
  bool started = startTool(c, programName);
  clearScreen(c, kClearColour);
  if (started) return;
  std::string warning = std::string("IMPOSSIBLE DE LANCER ") + programName;
  putUtilitiesText(c, utilities_var::toolWarning, warning.c_str());
  warn(c, utilitiesPos(c, utilities_var::toolWarning));
  // Without this, menuLoop would clear the screen and the warning with it.
  repeatMenu(c);
}
void characterEditor(Context& c) { runTool(c, "GLYPHOR.EXE"); }
void configuration(Context& c) { runTool(c, "REGLO.EXE"); }
void quit(Context& c) {
  restoreMode(c);
  c.m.terminate(0);
}

// Indexed by runMenu's result: Esc gives 0, which only shows the menu again.
constexpr std::array<MenuHandler, 6> kHandlers{repeatMenu,      helpEditor,    dictionaryEditor,
                                               characterEditor, configuration, quit};

}  // namespace

void installMainMenu(Context& c) {
  static_assert(utilities_var::programName + sizeof "UTILITAIRES" <= utilities_var::mainMenu);
  static_assert(utilities_var::mainMenu + std::char_traits<char>::length(kMainMenu) + 1 <= utilities_var::titleChanged);
  // GLYPHOR.EXE is the longer of the two names given to runTool, so its warning decides the room
  // needed.
  static_assert(utilities_var::toolWarning + sizeof "IMPOSSIBLE DE LANCER GLYPHOR.EXE" <= kUtilitiesAreaSize);
  putUtilitiesText(c, utilities_var::programName, kProgramName);
  putUtilitiesText(c, utilities_var::mainMenu, kMainMenu);
}

void menuLoop(Context& c) {
  Pos repeat = utilitiesPos(c, utilities_var::menuRepeat);
  for (;;) {
    // Cleared on each round, or one repeat would hold for every later choice.
    c.d.setWord(repeat, 0);
    setCurrentColour(c, c.s.word(Field::textColour));
    uint16_t item = runMenu(c, utilitiesPos(c, utilities_var::mainMenu));
    if (item < kHandlers.size()) kHandlers[item](c);
    if (c.d.word(repeat)) continue;
    suppressCursor(c);
    clearScreen(c, kClearColour);
    releaseCursor(c);
  }
}
