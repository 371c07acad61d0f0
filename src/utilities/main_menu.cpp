#include "utilities/main_menu.h"

#include <array>
#include <string>

#include "screen/character_screen.h"
#include "ui/menu_runner.h"
#include "utilities/start_tool.h"
#include "utilities/tree_editor.h"
#include "utilities/utilities_area.h"
#include "app/no_host.h"

namespace {

constexpr const char* kProgramName = "UTILITAIRES";
constexpr const char* kMainMenu =
    "\x05"
    "EDITEUR D'AIDE\nEDITEUR DE DICTIONNAIRES\nEDITEUR DE CARACTERES\nCONFIGURATION\nQUITTER\n";
constexpr uint8_t kClearColour = 7;

void repeatMenu(Context& c) { c.d.setWord(utilitiesPos(c, utilities_var::menuRepeat), 1); }
void helpEditor(Context& c) { editTree(c, TreeMode::help); }
void dictionaryEditor(Context& c) { editTree(c, TreeMode::dictionary); }
void characterEditor(Context& c) {
  startTool(c, "glyphor.exe");
  clearScreen(c, kClearColour);
}
void configuration(Context& c) {
  startTool(c, "reglo.exe");
  clearScreen(c, kClearColour);
}
void quit(Context& c) {
  restoreMode(c);
  c.m.terminate(0);
}

constexpr std::array<MenuHandler, 6> kHandlers{repeatMenu, helpEditor, dictionaryEditor,
                                               characterEditor, configuration, quit};

}  // namespace

void installMainMenu(Context& c) {
  static_assert(utilities_var::programName + sizeof "UTILITAIRES" <= utilities_var::mainMenu);
  static_assert(utilities_var::mainMenu + std::char_traits<char>::length(kMainMenu) + 1 <= utilities_var::titleChanged);
  putUtilitiesText(c, utilities_var::programName, kProgramName);
  putUtilitiesText(c, utilities_var::mainMenu, kMainMenu);
}

void menuLoop(Context& c) {
  Pos repeat = utilitiesPos(c, utilities_var::menuRepeat);
  for (;;) {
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
