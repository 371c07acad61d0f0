// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The pointer layer through whole programs: a key script's clicks, drags
// and wheel turns give the same screens and texts as the keys a user
// would press for them, in every wait that takes a click.
#include <gtest/gtest.h>

#include <fstream>

#include "frontends/host/input_queue.h"
#include "support/test_machine.h"
#include "utilities/run_utilities.h"

namespace {

RunOptions editeur() {
  RunOptions o;
  o.withData = true;  // the icons, the dictionary and the help
  return o;
}

RunOptions editeur101() {
  RunOptions o = editeur();
  o.edition = &edition101();
  return o;
}

// Twelve texts on drive A: a file list longer than its window.
RunOptions twelveFiles() {
  RunOptions o = editeur();
  o.setup = [](Machine& m) {
    for (int i = 1; i <= 12; ++i) std::ofstream(*m.dos.hostPath("A:T" + std::to_string(i) + ".TXT")) << "texte";
  };
  return o;
}

RunOptions utilitaires() {
  RunOptions o = editeur();
  o.edition = &editionUtilities();
  o.start = startUtilities;
  return o;
}

// Thirty numbered lines, the cursor back on the first.
std::string longText() {
  std::string keys;
  for (int i = 1; i <= 30; ++i) keys += "ligne " + std::to_string(i) + "{Enter}";
  return keys + "{Esc}";
}

const std::string kTwoLines = "Bonjour le monde{Enter}court{Enter}{Esc}";
const std::string kThreeTitles = "{F10}{Up}{Enter}un{Enter}deux{Enter}trois";

struct Case {
  const char* name;
  RunOptions (*options)();
  std::string before;  // keys that set the scene
  std::string clicks;  // the pointer's part
  std::string keys;    // what a user would press for it
};

const Case kCases[] = {
    // The icon bar: each slot of the editor is its function key.
    {"icon F1", editeur, "texte", "{click:3,22}", "{F1}"},
    {"icon F2", editeur, "texte", "{click:12,21}", "{F2}"},
    {"icon F3", editeur, "texte", "{click:21,24}", "{F3}"},
    {"icon F4", editeur, "texte", "{click:26,23}", "{F4}"},
    {"icon F5", editeur, "texte", "{click:35,22}", "{F5}"},
    {"icon F6", editeur, "texte", "{click:42,22}", "{F6}"},
    {"icon F7", editeur, "texte", "{click:50,22}", "{F7}"},
    {"icon F8", editeur, "texte", "{click:58,22}", "{F8}"},
    {"icon F9", editeur, "texte", "{click:66,22}", "{F9}"},
    {"icon F10", editeur, "texte", "{click:77,24}", "{F10}"},
    {"icon F6 in 40 columns", editeur101, "texte", "{click:21,22}", "{F6}"},
    // Menus: an item is the arrows to it and Enter; outside, Esc.
    {"menu third item", editeur, "{F1}", "{click:10,5}", "{Down}{Down}{Enter}"},
    {"menu item above the marker", editeur, "{F6}{Down}{Down}{Down}", "{click:5,3}", "{Up}{Up}{Up}{Enter}"},
    {"menu outside", editeur, "{F2}", "{click:60,15}", "{Esc}"},
    {"menu icon is outside", editeur, "{F2}", "{click:3,22}", "{Esc}"},
    {"menu wheel", editeur, "{F1}", "{wheel:10,4,-2}", "{Down}{Down}"},
    {"menu wheel stops at the top", editeur, "{F1}{Down}", "{wheel:10,4,3}", "{Up}"},
    {"format submenu", editeur, "{F7}", "{click:10,3}{click:10,3}", "{Enter}{Enter}"},
    // Questions: the letters of "(O/N)".
    {"question no", editeur, "x{F6}{Up}{Enter}", "{click:30,0}", "N"},
    {"question yes", editeur, "abc{^S}{Left}{^D}{^S}{Left}{Left}{^D}", "{click:22,0}", "O"},
    // The text: the cursor to the cell, its line's end past it, the last
    // line below the text.
    {"text cell", editeur, kTwoLines, "{click:9,2}", "{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}"},
    {"text past a line's end", editeur, kTwoLines, "{click:40,3}", "{Down}{Right}{Right}{Right}{Right}{Right}"},
    {"text below the text", editeur, kTwoLines, "{click:3,12}", "{Down}{Down}"},
    {"text back up", editeur, kTwoLines + "{Down}{Down}{Right}", "{click:1,2}", "{Up}{Up}{Left}"},
    {"text wheel down", editeur, longText(), "{wheel:40,10,-1}",
     "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}"
     "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}"
     "{Down}{Down}{Down}{Down}"},
    {"text wheel up", editeur, longText() + "{wheel:40,10,-2}{Up}", "{wheel:40,10,1}",
     "{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}"},
    {"text wheel at the top", editeur, kTwoLines, "{wheel:40,10,1}", ""},
    // A drag selects while "Sélectionner" runs.
    {"selection drag", editeur, kTwoLines + "{F3}{Enter}", "{drag:5,2}{drag:3,3}",
     "{Right}{Right}{Right}{Right}{Down}{Left}{Left}"},
    {"selection copied", editeur, kTwoLines + "{F3}{Enter}", "{drag:8,2}{click:20,22}{click:10,4}",
     "{Right}{Right}{Right}{Right}{Right}{Right}{Right}{F3}{Down}{Enter}"},
    // Lists: the file picker.
    {"file picker", editeur, "{F6}{Down}{Down}{Enter}", "{click:10,4}", "{Down}{Enter}"},
    {"long list's last row", twelveFiles, "{F6}{Down}{Enter}", "{click:10,10}",
     "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}"},
    {"long list's wheel", twelveFiles, "{F6}{Down}{Enter}", "{wheel:10,6,-10}",
     "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}"},
    // The outline's titles: to the title, then along it.
    {"outline title", editeur, kThreeTitles, "{click:6,6}", "{Up}{Right}{Right}"},
    {"outline title's end", editeur, kThreeTitles, "{click:30,4}", "{Up}{Up}{Right}{Right}"},
    {"outline outside", editeur, kThreeTitles, "{click:0,0}", "{Esc}"},
    {"outline icon", editeur, kThreeTitles, "{click:4,23}", "{F1}"},
    {"outline wheel", editeur, kThreeTitles, "{wheel:30,8,5}", "{Up}{Up}"},
    // The browsers.
    {"dictionary word", editeur, "{F8}", "{click:10,7}", "{Down}{Down}{Down}"},
    {"dictionary wheel", editeur, "{F8}", "{wheel:10,7,-4}", "{Down}{Down}{Down}{Down}"},
    {"dictionary outside", editeur, "{F8}", "{click:0,1}", "{Esc}"},
    {"help topic", editeur, "{F9}", "{click:10,5}", "{Down}{Enter}"},
    // utilitaires: its main menu, the tree editor's list.
    {"utilities menu", utilitaires, "", "{click:5,4}", "{Down}{Enter}"},
    {"tree editor title", utilitaires, "{Down}{Enter}ab{Enter}cd", "{click:5,4}", "{Up}{Right}"},
};

TEST(Pointer, ClicksGiveTheScreensOfTheirKeys) {
  for (const Case& k : kCases) {
    EditorRun clicked(k.before + k.clicks, k.options());
    EditorRun typed(k.before + k.keys, k.options());
    EXPECT_EQ(clicked.screen(), typed.screen()) << k.name;
    EXPECT_EQ(clicked.text(), typed.text()) << k.name;
    if (!k.keys.empty()) {
      EXPECT_NE(EditorRun(k.before, k.options()).screen(), typed.screen()) << k.name << ": the keys do nothing";
    }
  }
}

// Where a click means nothing, it gives no key: the screen stays as it was.
TEST(Pointer, ClicksThatMeanNothingGiveNoKeys) {
  struct Quiet {
    const char* name;
    std::string before, click;
  };
  const Quiet cases[] = {
      {"the frame", kTwoLines, "{click:0,10}"},
      {"the message line", kTwoLines, "{click:10,0}"},
      {"between icons", kTwoLines, "{click:7,22}"},
      {"a question's other letters", "x{F6}{Up}{Enter}", "{click:10,0}"},
      {"a menu's frame", "{F1}", "{click:1,5}"},
      {"an input field", "{F1}{Enter}", "{click:60,15}"},
      {"the editor's drag", kTwoLines, "{drag:8,2}"},
      {"the outline's bar between icons", kThreeTitles, "{click:15,22}"},
      {"the dictionary's empty slot", "{F8}", "{click:27,22}"},
  };
  for (const Quiet& q : cases) {
    EditorRun clicked(q.before + q.click, editeur());
    EditorRun alone(q.before, editeur());
    EXPECT_EQ(clicked.screen(), alone.screen()) << q.name;
  }
}

TEST(Pointer, KeyScriptsClickDragAndTurnTheWheel) {
  struct Parsed {
    const char* script;
    PointerEvent::Kind kind;
    int column, row, notches;
  };
  const Parsed valid[] = {
      {"{click:79,24}", PointerEvent::Kind::press, 79, 24, 0},
      {"{drag:0,0}", PointerEvent::Kind::drag, 0, 0, 0},
      {"{wheel:40,10,-3}", PointerEvent::Kind::wheel, 40, 10, -3},
      {"{wheel:1,2,12}", PointerEvent::Kind::wheel, 1, 2, 12},
  };
  for (const Parsed& p : valid) {
    ParsedKeyScript script = parseKeyScript(p.script);
    ASSERT_EQ(script.error, "") << p.script;
    ASSERT_EQ(script.items.size(), 1u) << p.script;
    const PointerEvent& e = script.items[0].directive.pointer;
    EXPECT_EQ(script.items[0].directive.kind, Directive::Kind::pointer) << p.script;
    EXPECT_EQ(e.kind, p.kind) << p.script;
    EXPECT_EQ(e.column, p.column) << p.script;
    EXPECT_EQ(e.row, p.row) << p.script;
    EXPECT_EQ(e.notches, p.notches) << p.script;
  }
  for (const char* bad : {"{click:80,3}", "{click:3,25}", "{click:3}", "{click:-1,2}", "{click:1,2,3}", "{drag:1,}",
                          "{wheel:1,2}", "{wheel:1,-2,1}", "{click:a,b}"})
    EXPECT_NE(parseKeyScript(bad).error.find("unknown key name"), std::string::npos) << bad;
}

// A pointer event becomes keys when it reaches the front, and the keys
// typed after it wait behind those; a drag waiting gives way to a later one.
TEST(Pointer, KeysTypedMeanwhileWaitTheirTurn) {
  InputQueue queue;
  std::vector<int> asked;
  auto keysFor = [&](const PointerEvent& e) {
    asked.push_back(e.column);
    return std::vector<Keystroke>{{uint8_t('0' + e.column), 0}, {uint8_t('0' + e.column), 0}};
  };
  queue.push(Keystroke{'a', 0});
  queue.push(PointerEvent{PointerEvent::Kind::press, 1, 0});
  queue.push(std::deque<Keystroke>{{'b', 0}});
  queue.push(PointerEvent{PointerEvent::Kind::drag, 2, 0});
  queue.push(PointerEvent{PointerEvent::Kind::drag, 3, 0});
  std::string read;
  ASSERT_TRUE(queue.next(keysFor));
  EXPECT_TRUE(asked.empty());  // not before its turn
  while (auto key = queue.next(keysFor)) read += char(key->character);
  EXPECT_EQ(read, "11b33");
  EXPECT_EQ(asked, (std::vector<int>{1, 3}));
  EXPECT_TRUE(queue.empty());
}

}  // namespace
