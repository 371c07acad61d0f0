// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Edition 1.01 against edition 1.02: the start in the mode the settings
// name, "Changer de mode", the 1764-byte settings file, the 8000-byte
// start-up picture, the 40-cell message line and the page count of
// "Rechercher une page".
#include <gtest/gtest.h>

#include "edit/search.h"
#include "frontends/host/screen_text.h"
#include "platform/rom_font.h"
#include "screen/character_screen.h"
#include "support/invariants.h"
#include "support/test_machine.h"
#include "ui/message_line.h"

namespace {

// F1, then its last item, "Changer de mode".
const std::string kChangeMode = "{F1}{Up}{Enter}";

RunOptions edition101Options() {
  RunOptions o;
  o.edition = &edition101();
  return o;
}

RunOptions withSettings101(const std::string& bytes) {
  RunOptions o = edition101Options();
  o.settings = bytes;
  o.withSettings = true;
  return o;
}

// The built-in record of edition 1.01 as a file, with changes applied.
std::string record101(const std::function<void(DataSpace&, Settings&)>& change) {
  DataSpace d;
  Settings s(d, layout101(), 16);
  s.writeBuiltIns(edition101());
  change(d, s);
  return std::string(reinterpret_cast<const char*>(d.view(16, 1764)), 1764);
}

void wideLayout(DataSpace&, Settings& s) {
  s.setWord(Field::videoMode, 6);
  s.savedDocument().setPageWidth(78);
}

std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The top frame edge of a text window as wide as the screen.
std::string topEdge(int columns) { return "╔" + repeated("═", columns - 2) + "╗"; }

struct Layout {
  uint8_t mode;
  int columns;
  uint16_t pageWidth;
};

void expectLayout(EditorRun& run, const Layout& l) {
  Context& c = run.c();
  EXPECT_EQ(run.machine().display.mode(), l.mode);
  EXPECT_EQ(c.s.word(Field::videoMode), l.mode);
  EXPECT_EQ(c.s.textWindow().width(), l.columns);
  EXPECT_EQ(c.s.word(Field::textColumns), l.columns - 2);
  EXPECT_EQ(c.doc().pageWidth(), l.pageWidth);
  EXPECT_EQ(c.s.savedDocument().pageWidth(), l.pageWidth);
  EXPECT_EQ(run.row(1), topEdge(l.columns));
}

const Layout kNarrow{4, 40, 38};
const Layout kWide{6, 80, 78};

TEST(Edition101Start, NoSettingsGivesTheFortyColumnLayout) {
  EditorRun run("", edition101Options());
  expectLayout(run, kNarrow);
  EXPECT_EQ(cells(run.row(0), 0, 38), "L'ALMADRIN            V 1.01 07/21/87 ");
}

TEST(Edition101Start, VideoMode6InTheFileGivesTheEightyColumnLayout) {
  EditorRun run("", withSettings101(record101(wideLayout)));
  expectLayout(run, kWide);
}

TEST(ChangeMode, SwitchesToEightyColumnsAndBack) {
  EditorRun once(kChangeMode, edition101Options());
  expectLayout(once, kWide);
  EditorRun twice(kChangeMode + kChangeMode, edition101Options());
  expectLayout(twice, kNarrow);
  EXPECT_EQ(checkInvariants(twice.c()), "");
}

TEST(ChangeMode, KeepsTheTextPutsTheCursorAtItsStartAndResetsThePageWidth) {
  // Page width 20 by "Largeur de page" (18 steps down from 38), then the mode.
  std::string typed = "un deux trois quatre cinq six sept huit{Enter}neuf";
  std::string narrower = "{F1}{Enter}" + repeated("{Left}", 18) + "{Enter}";
  EXPECT_EQ(EditorRun(typed + narrower, edition101Options()).c().doc().pageWidth(), 20);
  EditorRun run(typed + narrower + kChangeMode, edition101Options());
  EXPECT_EQ(run.text(), "un deux trois quatre cinq six sept huit\rneuf\r");
  expectLayout(run, kWide);
  EXPECT_EQ(run.c().doc().cursor(), run.c().doc().start());
  EXPECT_EQ(run.c().s.word(Field::currentLine), 0);
  EXPECT_EQ(cells(run.row(2), 0, 42), "║un deux trois quatre cinq six sept huit  ");
  // The cursor block stands on the first character.
  EXPECT_EQ(run.marks(2).substr(0, 3), " I ");
}

// The screen after "Changer de mode" is the editing screen of a start in
// that mode: icon bar plain (not highlighted), message line blank.
TEST(ChangeMode, LeavesTheScreenOfAStartInTheNewMode) {
  RunOptions changed = edition101Options();
  changed.withData = true;
  EditorRun run("abc" + kChangeMode, changed);
  RunOptions started = withSettings101(record101(wideLayout));
  started.withData = true;
  EditorRun reference("abc{Esc}", started);  // Esc: the screen built anew, the cursor at the start
  // Every pixel below the message line, icons included.
  const auto& a = run.machine().display.framebuffer();
  const auto& b = reference.machine().display.framebuffer();
  size_t messageLine = 8 * Display::kBytesPerRow;
  EXPECT_TRUE(std::equal(a.begin() + messageLine, a.end(), b.begin() + messageLine)) << run.screen();
  EXPECT_EQ(run.row(0), std::string(80, ' '));
}

// Edition 1.02 has six items: a count byte raised to 7 by a settings file
// shows an empty seventh line that runs nothing.
TEST(ChangeMode, IsNotPartOfEdition102) {
  DataSpace d;
  Settings s(d, layout102(), 16);
  s.writeBuiltIns(edition102());
  s.setByte(Field::menuPageLayout, 7);
  RunOptions o;
  o.settings = std::string(reinterpret_cast<const char*>(d.view(16, 3766)), 3766);
  o.withSettings = true;
  EditorRun run("abc" + kChangeMode, o);
  EXPECT_EQ(run.machine().display.mode(), 6);
  EXPECT_EQ(run.c().s.word(Field::videoMode), 6);
  EXPECT_EQ(run.c().s.textWindow().width(), 80);
  EXPECT_EQ(run.c().doc().pageWidth(), 78);
}

// A file written for utilitaires: the 1.01 layout with a value of its own in
// each field that the file supplies, from the first field to the last.
void utilitiesValues(DataSpace& d, Settings& s) {
  s.setText(Field::documentTitle, "LETTRE");
  s.setText(Field::searchText, "chat");
  s.setText(Field::replaceText, "chien");
  s.setText(Field::textFileName, "B:LETTRE.TXT");
  s.setByte(Field::currentDrive, 'B');
  s.setText(Field::menuPageLayout, "\x02Largeur\nLongueur\n");
  s.setText(Field::menuSearch, "\x02Page\nMot\n");
  s.setText(Field::titleLine, "UTILITAIRES ET EDITEUR");
  s.setText(Field::promptSearch, "MOT ?");
  s.setText(Field::warnStartOfText, "AU DEBUT");
  s.savedDocument().setPageWidth(30);
  s.savedDocument().setPageLength(40);
  s.setWord(Field::videoMode, 6);
  s.setWord(Field::autoEmpty, 1);
  s.setWord(Field::tabWidth, 3);
  s.setWord(Field::printerPort, 2);
  s.setByte(Field::lineSpacing, 2);
  s.setByte(Field::leftMargin, 7);
  s.setByte(Field::copies, 4);
  s.setWord(Field::lineFeedAfterReturn, 0);
  const uint8_t frame[] = {'1', '2', '3', '4', '|', '='};
  for (int i = 0; i < 6; ++i) d.setWord(s.pos(Field::doubleFrame) + 2u * i, frame[i]);
  for (int i = 0; i < 6; ++i) d.setWord(s.pos(Field::singleFrame) + 2u * i, uint8_t('a' + i));
  s.setWord(Field::frameColour, 2);
  s.setWord(Field::textColour, 3);
  s.setWord(Field::browserColour, 0x0102);
}

TEST(Edition101Settings, AFileWrittenForUtilitiesIsReadWithEveryFieldInPlace) {
  std::string file = record101(utilitiesValues);
  EditorRun run("{Tab}x{Home}{Left}{F2}{Down}{Enter}", withSettings101(file));
  Context& c = run.c();
  // Every field that comes from the file holds the file's bytes.
  for (Field f : {Field::documentTitle, Field::searchText,     Field::replaceText,     Field::textFileName,
                  Field::currentDrive,  Field::menuPageLayout, Field::menuSearch,      Field::menuFormat,
                  Field::titleLine,     Field::promptSearch,   Field::warnStartOfText, Field::warnImpossible,
                  Field::videoMode,     Field::autoEmpty,      Field::tabWidth,        Field::printerPort,
                  Field::lineSpacing,   Field::leftMargin,     Field::copies,          Field::lineFeedAfterReturn,
                  Field::doubleFrame,   Field::singleFrame,    Field::frameColour,     Field::textColour,
                  Field::browserColour}) {
    size_t at = size_t(layout101().offset[int(f)]);
    std::string held(reinterpret_cast<const char*>(c.d.view(c.s.pos(f), c.s.size(f))), c.s.size(f));
    EXPECT_EQ(held, file.substr(at, c.s.size(f))) << fieldName(f);
  }
  EXPECT_EQ(c.doc().pageWidth(), 30);
  EXPECT_EQ(c.doc().pageLength(), 40);
  // And the program acts on them: tabulation, layout, frame, warning text,
  // search menu and prompt.
  EXPECT_EQ(run.text(), "   x\r");
  EXPECT_EQ(run.machine().display.mode(), 6);
  EXPECT_EQ(cells(run.row(1), 0, 10), "1=LETTRE==");
  EXPECT_EQ(cells(run.row(20), 0, 2), "3=");
  EXPECT_EQ(cells(run.row(20), 79, 1), "4");
  EXPECT_EQ(cells(run.row(2), 0, 32), "|a" + repeated("f", 28) + "b║");  // ║ marks the page width
  EXPECT_EQ(cells(run.row(3), 0, 9), "|eMOT ?  ");
  EXPECT_EQ(cells(run.row(4), 0, 9), "|echat   ");
  EXPECT_EQ(run.beeps(), 2u);  // the title line, then "AU DEBUT"
}

// The start of edition 1.01, drive A the given folder when there is one:
// the screen text during the start pause and the beeps heard by then.
struct Pause {
  std::string screen;
  uint32_t beeps = 0;
};

Pause startPause(RunOptions o, const TempFolder* driveA = nullptr) {
  Pause pause;
  o.setup = [&](Machine& m) {
    if (driveA) m.dos.mapDrive('A', driveA->path());
    m.delay.onWait = [&](BusyLoop loop, uint32_t) {
      if (loop != BusyLoop::startPause) return;
      pause.screen = screenText(m.display, kRomFont);
      pause.beeps = m.speaker.beeps();
    };
  };
  EditorRun run("", o);
  return pause;
}

std::string rowOf(const std::string& screen, int r) {
  size_t at = 0;
  for (int i = 0; i < r; ++i) at = screen.find('\n', at) + 1;
  return screen.substr(at, screen.find('\n', at) - at);
}

// A picture of `bytes` bytes: cell k of the first 1000 holds the shape of
// the letter 'A' + k % 26; the bytes past 8000 are all set.
std::string picture(size_t bytes) {
  std::string p(bytes, char(0xFF));
  for (size_t k = 0; k < 1000; ++k)
    for (size_t i = 0; i < 8; ++i) p[8 * k + i] = char(kRomFont[8 * ('A' + k % 26) + i]);
  return p;
}

TEST(Edition101Picture, IsPaintedAsFortyCellsFromAtMost8000Bytes) {
  struct Case {
    size_t bytes;
    uint32_t beeps;  // "PLUS DE PLACE" for a file longer than the area, painted over at once
  };
  for (const Case& k : {Case{8000, 0}, Case{16000, 1}}) {
    SCOPED_TRACE(k.bytes);
    TempFolder drive;
    drive.write("ACCUEIL.IMG", picture(k.bytes));
    Pause pause = startPause(edition101Options(), &drive);
    EXPECT_EQ(pause.beeps, k.beeps);
    EXPECT_EQ(rowOf(pause.screen, 0), "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN");
    EXPECT_EQ(rowOf(pause.screen, 1), "OPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZAB");
    EXPECT_EQ(rowOf(pause.screen, 24), "YZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKL");
  }
}

// editeur101 finds a picture of its own among the shipped files.
TEST(Edition101Picture, TheShippedPictureFitsTheArea) {
  RunOptions o = edition101Options();
  o.withData = true;
  Pause pause = startPause(o);
  EXPECT_EQ(pause.beeps, 0u);
  size_t painted = 0;
  for (char ch : pause.screen.substr(pause.screen.size() / 2)) painted += ch == 'P';
  EXPECT_GT(painted, 200u) << pause.screen;
}

// Clearing the message line in the 80-column layout: 1.01 clears the
// first 40 cells only.
TEST(Edition101MessageLine, ClearsFortyCells) {
  struct Case {
    const Edition& edition;
    std::string left;
  };
  for (const Case& k :
       {Case{edition102(), std::string(80, ' ')}, Case{edition101(), std::string(40, ' ') + repeated("x", 40)}}) {
    EngineRig rig(k.edition);
    Context& c = rig.c();
    setMode(c, 6);
    moveTo(c, 0, 0);
    repeatChar(c, 'x', 80);
    clearMessage(c);
    EXPECT_EQ(rig.row(0), k.left) << k.edition.programName;
  }
}

// "Rechercher une page" offers the page count, Enter takes it: the cursor
// goes to the first line of the last page.
int lastPageLine(const Edition& edition, int lines) {
  EngineRig rig(edition);
  rig.setText(repeated("a\r", lines));
  rig.run("{Enter}", goToPage);
  return rig.c().s.word(Field::currentLine);
}

TEST(Edition101PageCount, StopsAtTheEndMarkOfTheLineTable) {
  struct Case {
    int lines;
    int line101, line102;  // pages of 20 lines
  };
  const Case cases[] = {
      {19, 19, 19},      // 2 pages offered: page 2 starts on the empty line below the text
      {1000, 999, 999},  // a full table: 51 pages, the last one starts past the last line
      {1100, 980, 999},  // past the table: 1.01 counts 1001 - 5 lines, 50 pages; 1.02 1000, 51 pages
  };
  for (const Case& k : cases) {
    EXPECT_EQ(lastPageLine(edition101(), k.lines), k.line101) << k.lines;
    EXPECT_EQ(lastPageLine(edition102(), k.lines), k.line102) << k.lines;
  }
}

}  // namespace
