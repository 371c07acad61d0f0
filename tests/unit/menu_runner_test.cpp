// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The selection loop of runMenu on built-in menus and on lists built in the
// work buffer, openMenu's handler tables, and the toggled Format item.
#include "ui/menu_runner.h"

#include <gtest/gtest.h>

#include "print/print_commands.h"
#include "support/test_machine.h"

namespace {

std::string repeat(const std::string& keys, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += keys;
  return s;
}

// A list of `count` names NOM01, NOM02 ... in the work buffer.
void writeList(Context& c, int count) {
  std::string list(1, char(count));
  for (int i = 1; i <= count; ++i) list += "NOM" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\n";
  for (size_t i = 0; i < list.size(); ++i) c.d.setByte(uint32_t(c.mem.workBuffer + i), uint8_t(list[i]));
  c.d.setByte(uint32_t(c.mem.workBuffer + list.size()), 0);
}

// The menu opens at (1, 2): its items are on rows 3 on, from column 5, and
// the marker is in column 3.
constexpr int kFirstRow = 3;
std::string itemOnRow(const EngineRig& rig, int row) { return cells(rig.row(row), 5, 5); }
bool markerOnRow(const EngineRig& rig, int row) { return cells(rig.row(row), 3, 1) == "►"; }

struct ListCase {
  const char* name;
  std::string keys;
  int firstShown;  // the name on the window's first row
  int markerRow;   // the window row (from 0) of the marker
};

TEST(MenuRunner, ListOfTwelveNamesScrollsOneNameAtATime) {
  const ListCase cases[] = {
      {"seven downs reach the last row", repeat("{Down}", 7), 1, 7},
      {"the eighth down scrolls by one", repeat("{Down}", 8), 2, 7},
      {"down at the twelfth name does nothing", repeat("{Down}", 14), 5, 7},
      {"up at the first name does nothing", "{Up}{Up}", 1, 0},
      {"up from the top row scrolls back", repeat("{Down}", 11) + repeat("{Up}", 8), 4, 0},
  };
  for (const auto& tc : cases) {
    EngineRig rig;
    writeList(rig.c(), 12);
    EXPECT_FALSE(rig.run(tc.keys, [](Context& c) { runMenu(c, c.mem.workBuffer); })) << tc.name;
    EXPECT_EQ(rig.c().s.popupWindow().height(), 10) << tc.name;
    for (int r = 0; r < 8; ++r) {
      int shown = tc.firstShown + r;
      EXPECT_EQ(itemOnRow(rig, kFirstRow + r), "NOM" + std::string(shown < 10 ? "0" : "") + std::to_string(shown))
          << tc.name << ", row " << r;
      EXPECT_EQ(markerOnRow(rig, kFirstRow + r), r == tc.markerRow) << tc.name << ", row " << r;
    }
    EXPECT_EQ(cells(rig.row(kFirstRow + 8), 1, 1), "└") << tc.name;
  }
}

struct ChoiceCase {
  const char* name;
  int names;  // -1: the built-in page-layout menu
  std::string keys;
  uint16_t result;
};

TEST(MenuRunner, ReturnsTheChosenItem) {
  const ChoiceCase cases[] = {
      {"Enter on the ninth name", 12, repeat("{Down}", 8) + "{Enter}", 9},
      {"Enter on the last name after scrolling back", 12, repeat("{Down}", 11) + "{Up}{Enter}", 11},
      {"Esc in a list", 12, "{Down}{Esc}", 0},
      {"a list of 0 names left with Esc", 0, "{Esc}", 0},
      {"a list of 0 names left with Enter", 0, "{Down}{Up}{Enter}", 1},
      {"a short list does not scroll", 3, repeat("{Down}", 5) + "{Enter}", 3},
      {"Up wraps to the last item", -1, "{Up}{Enter}", 6},
      {"Down wraps back to the first", -1, "{Up}{Down}{Enter}", 1},
      {"Down from the last wraps", -1, repeat("{Down}", 7) + "{Enter}", 2},
      {"other keys are ignored", -1, "x{F3}{Left}{Right}{Bksp}{Enter}", 1},
  };
  for (const auto& tc : cases) {
    EngineRig rig;
    if (tc.names >= 0) writeList(rig.c(), tc.names);
    uint16_t result = 999;
    EXPECT_TRUE(rig.run(tc.keys, [&](Context& c) {
      result = runMenu(c, tc.names >= 0 ? c.mem.workBuffer : c.s.pos(Field::menuPageLayout));
    })) << tc.name;
    EXPECT_EQ(result, tc.result) << tc.name;
    EXPECT_EQ(rig.beeps(), 1u) << tc.name << ": only the title line beeps";
  }
}

TEST(MenuRunner, EmptyListShowsAFrameWithoutRows) {
  EngineRig rig;
  writeList(rig.c(), 0);
  rig.run("", [](Context& c) { runMenu(c, c.mem.workBuffer); });
  EXPECT_EQ(rig.c().s.popupWindow().height(), 2);
  EXPECT_EQ(cells(rig.row(2), 1, 30), "┌" + repeat("─", 28) + "┐");
  // The marker's place, relative row 0, is the bottom edge itself.
  EXPECT_EQ(cells(rig.row(3), 1, 30), "└─►" + repeat("─", 26) + "┘");
}

TEST(MenuRunner, ShowsOnlyTheCountedItemsPadded) {
  EngineRig rig;
  Context& c = rig.c();
  c.s.setByte(Field::menuPageLayout, 4);  // hides "Compression" and "Nouveau texte"
  rig.run("", [](Context& ctx) { runMenu(ctx, ctx.s.pos(Field::menuPageLayout)); });
  EXPECT_EQ(c.s.popupWindow().height(), 6);
  EXPECT_EQ(cells(rig.row(3), 1, 30), "│ ► Largeur de page          │");
  EXPECT_EQ(cells(rig.row(6), 1, 30), "│   Justification            │");
  EXPECT_EQ(cells(rig.row(7), 1, 30), "└" + repeat("─", 28) + "┘");
}

// Handlers that leave their number in a field the test can read.
template <int N>
void mark(Context& c) {
  c.s.setWord(Field::contextNumber, N);
}
constexpr MenuHandler kMarks[] = {mark<100>, mark<1>, mark<2>};

TEST(OpenMenu, RunsTheHandlerOfTheChoiceAndRedrawsTheText) {
  const struct {
    std::string keys;
    uint16_t handler;
  } cases[] = {{"{Esc}", 100}, {"{Enter}", 1}, {"{Down}{Enter}", 2}, {"{Up}{Up}{Enter}", 0}};
  for (const auto& tc : cases) {
    EngineRig rig;
    rig.setText(crText("Bonjour\n"));
    // Items 3 to 6 of the page-layout menu have no entry in this table.
    EXPECT_TRUE(rig.run(tc.keys, [](Context& c) { openMenu(c, c.s.pos(Field::menuPageLayout), kMarks); }));
    EXPECT_EQ(rig.c().s.word(Field::contextNumber), tc.handler) << tc.keys;
    EXPECT_EQ(cells(rig.row(2), 0, 12), "║Bonjour    ") << tc.keys;
  }
}

TEST(OpenMenu, LeavesTheMenuOnScreenWhileTheFormatMenuIsOpen) {
  EngineRig rig;
  rig.c().s.setByte(Field::formatMenuOpen, 1);
  rig.run("{Esc}", [](Context& c) { openMenu(c, c.s.pos(Field::menuFormat), kMarks); });
  EXPECT_EQ(cells(rig.row(3), 1, 30), "│   Interligne 1             │");
}

TEST(ToggleLineSpacing, FlipsTheSpacingAndTheDigitOfTheItem) {
  EngineRig rig;
  Context& c = rig.c();
  auto firstItem = [&] {
    std::string s;
    for (Pos p = Pos(c.s.pos(Field::menuFormat) + 1); c.d.byte(p) != 10; ++p) s += char(c.d.byte(p));
    return s;
  };
  toggleLineSpacing(c);
  EXPECT_EQ(c.s.byte(Field::lineSpacing), 2);
  EXPECT_EQ(firstItem(), "Interligne 2");
  toggleLineSpacing(c);
  EXPECT_EQ(c.s.byte(Field::lineSpacing), 1);
  EXPECT_EQ(firstItem(), "Interligne 1");
}

}  // namespace
