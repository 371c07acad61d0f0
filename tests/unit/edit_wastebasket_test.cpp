// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The wastebasket menu: looking at the wastebasket page by page, emptying
// it, the automatic emptying item; and the wastebasket's life across a new
// document. Driven through the whole editor.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "support/invariants.h"
#include "support/test_machine.h"

namespace {

std::string basket(EditorRun& run) {
  std::string s;
  for (Pos p = run.c().mem.wastebasket; run.c().d.byte(p); ++p) s += char(run.c().d.byte(p));
  return s;
}

std::string menuText(EditorRun& run) {
  std::string s;
  for (Pos p = run.c().s.pos(Field::menuWastebasket) + 1; run.c().d.byte(p); ++p) s += char(run.c().d.byte(p));
  return s;
}

// The inside of the view window: row r, its 28 cells.
std::string viewRow(EditorRun& run, int r) {
  std::string row = run.row(3 + r);
  size_t from = row.find("│");
  return row.substr(from + 3, row.find("│", from + 3) - from - 3);
}

// A selection from the start, eight lines down and one right.
const std::string kCopyAll = "{Esc}{^S}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Right}";
const std::string kNineLines = "1{Enter}2{Enter}3{Enter}4{Enter}5{Enter}6{Enter}7{Enter}8{Enter}9" + kCopyAll + "{^D}";
const std::string kView = "{F4}{Enter}";

TEST(Wastebasket, ViewOfAnEmptyWastebasket) {
  EditorRun run(kView);
  for (int r = 0; r < 9; ++r) EXPECT_EQ(viewRow(run, r), std::string(28, ' ')) << r;
  EXPECT_EQ(viewRow(run, 9), std::string(18, ' ') + "-suite-   ");
  EditorRun closed(kView + "x");
  EXPECT_TRUE(closed.row(3).starts_with("║ ")) << "a key closes it";
  EXPECT_EQ(closed.text(), "\r") << "the key is not typed";
}

TEST(Wastebasket, NineLinesThenAnEmptyWindow) {
  EditorRun run(kNineLines + kView);
  for (int r = 0; r < 9; ++r) EXPECT_EQ(viewRow(run, r), std::to_string(r + 1) + std::string(27, ' ')) << r;
  EXPECT_EQ(viewRow(run, 9), std::string(18, ' ') + "-suite-   ");
  EditorRun next(kNineLines + kView + "x");
  for (int r = 0; r < 9; ++r) EXPECT_EQ(viewRow(next, r), std::string(28, ' ')) << r;
  EXPECT_EQ(viewRow(next, 9), std::string(18, ' ') + "-suite-   ");
  EditorRun done(kNineLines + kView + "xx");
  EXPECT_TRUE(done.row(3).starts_with("║2 ")) << done.row(3);
  // Ten lines: Esc at the first "-suite-" ends the view at once.
  const std::string ten =
      "1{Enter}2{Enter}3{Enter}4{Enter}5{Enter}6{Enter}7{Enter}8{Enter}9{Enter}10" + kCopyAll + "{Down}{Right}{^D}";
  EditorRun more(ten + kView + "x");
  EXPECT_EQ(viewRow(more, 0), "10" + std::string(26, ' '));
  EditorRun esc(ten + kView + "{Esc}");
  EXPECT_TRUE(esc.row(3).starts_with("║2 ")) << esc.row(3);
}

TEST(Wastebasket, ALongParagraphIsBrokenAt28Columns) {
  const std::string paragraph = "Le petit chat gris dort sur le rebord de la fenetre ensoleillee";
  const std::string copied = paragraph + "{Enter}x{Esc}{^S}{Down}{^D}";
  EditorRun run(copied + kView);
  EXPECT_EQ(basket(run), paragraph + "\r");
  EXPECT_EQ(viewRow(run, 0), "Le petit chat gris dort sur ");
  EXPECT_EQ(viewRow(run, 1), "le rebord de la fenetre     ");
  EXPECT_EQ(viewRow(run, 2), "ensoleillee                 ");
  EditorRun closed(copied + kView + "x");
  EXPECT_EQ(closed.c().doc().pageWidth(), 78);
  EXPECT_EQ(closed.text(), paragraph + "\rx\r");
  EXPECT_TRUE(closed.row(2).starts_with("║" + paragraph + " ")) << closed.row(2);
  EXPECT_EQ(checkInvariants(closed.c()), "");
}

TEST(Wastebasket, EmptyingItThenPastingInsertsNothing) {
  const std::string copy = "abc{Esc}{^S}{Right}{Right}{^D}";
  EditorRun menu(copy + "{F4}{Down}{Enter}{Ins}");
  EXPECT_EQ(basket(menu), "");
  EXPECT_EQ(menu.text(), crText("abc\n"));
  EditorRun key(copy + "{^V}{Ins}");
  EXPECT_EQ(basket(key), "");
  EXPECT_EQ(key.text(), crText("abc\n"));
  // Emptied, a copy no longer asks.
  EditorRun noQuestion(copy + "{^V}{^S}{Right}{^D}");
  EXPECT_EQ(basket(noQuestion), "c");
}

TEST(Wastebasket, TheAutomaticEmptyingItemShowsItsState) {
  EditorRun once("{F4}{Up}{Enter}");
  EXPECT_EQ(menuText(once), "Regarder la corbeille\nVider la corbeille\nVidage auto (OUI/non)\n");
  EXPECT_TRUE(once.c().s.flag(Field::autoEmpty));
  EditorRun shown("{F4}{Up}{Enter}{F4}");
  EXPECT_NE(shown.row(5).find("Vidage auto (OUI/non)"), std::string::npos) << shown.row(5);
  EditorRun twice("{F4}{Up}{Enter}{F4}{Up}{Enter}");
  EXPECT_EQ(menuText(twice), "Regarder la corbeille\nVider la corbeille\nVidage auto (oui/NON)\n");
  EXPECT_FALSE(twice.c().s.flag(Field::autoEmpty));
}

struct MenuFromFile {
  const char* items;    // the wastebasket menu of a settings file, 3 items
  const char* toggled;  // the items after "Vidage auto" is chosen
};

TEST(Wastebasket, TheStateIsWrittenInsideItsOwnItemOnly) {
  const MenuFromFile cases[] = {
      // A "(" in an earlier item is not the toggle's.
      {"a (x\nb\nVidage auto (oui/NON)\n", "a (x\nb\nVidage auto (OUI/non)\n"},
      // Too near the end of the text, or of the item: nothing is written.
      {"a\nb\nVidage (ab\n", "a\nb\nVidage (ab\n"},
      {"a\nb\nVidage (ab\nc (defghij)\n", "a\nb\nVidage (ab\nc (defghij)\n"},
  };
  for (const auto& m : cases) {
    RunOptions options;
    options.withSettings = true;
    options.settings = std::string(344, '\0') + std::string(1, 3) + m.items;
    options.settings.resize(410, '\0');
    EditorRun run("{F4}{Up}{Enter}", options);
    EXPECT_EQ(menuText(run), m.toggled) << m.items;
    EXPECT_TRUE(run.c().s.flag(Field::autoEmpty)) << m.items;
  }
}

TEST(Wastebasket, ItOutlivesTheDocument) {
  EditorRun run("abc{Esc}{^S}{Right}{Right}{^D}");
  startDocument(run.c());
  EXPECT_EQ(run.text(), "\r");
  EXPECT_EQ(basket(run), "ab");
  const MemoryLayout& m = run.c().mem;
  EXPECT_TRUE(m.wastebasket >= m.textArea + m.clearedBlockSize || m.wastebasket + kWastebasketSize <= m.textArea);
  // "Nouveau texte", then "Coller" into the new text.
  EditorRun pasted("abc{Esc}{^S}{Right}{Right}{^D}{F1}{Up}{Enter}{Ins}");
  EXPECT_EQ(pasted.text(), "ab\r");
}

}  // namespace
