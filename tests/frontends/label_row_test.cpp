// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Drives the terminal's row of labelled keys: the icon bar read back off the
// screen in every view's layout, in 80 and 40 columns, with the highlighted
// slot; rows that hold no icon bar; and the labels laid out in rows too
// narrow for them.
#include "frontends/terminal/label_row.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/memory_layout.h"
#include "screen/images.h"
#include "support/test_machine.h"

namespace {

// The labels as one string, the highlighted one in brackets.
std::string shown(const std::vector<Label>& labels) {
  std::string out;
  for (const Label& l : labels) {
    std::string text;
    // The labels hold UTF-32 and the expected strings are UTF-8, so é, the one letter beyond ASCII
    // in these names, is spelled out. Another accented letter would be cut to one byte by char(ch)
    // and would need a case of its own.
    for (char32_t ch : l.text) text += ch == U'é' ? std::string("é") : std::string(1, char(ch));
    out += (out.empty() ? "" : " ") + (l.highlighted ? "[" + text + "]" : text);
  }
  return out;
}

class LabelRow : public testing::Test {
 protected:
  // The editor with the shipped icons, in 80 or 40 columns.
  void SetUp() override {
    std::ifstream in(std::string(ALMADRIN_DATA_DIR) + "/icones.img", std::ios::binary);
    drive_.write("ICONES.IMG", std::string(std::istreambuf_iterator<char>(in), {}));
    rig_.machine().dos.mapDrive('A', drive_.path());
    loadIcons(rig_.c());
  }
  // The videoMode field and the display both take mode 4: changing one alone would leave the two
  // disagreeing about the layout.
  void fortyColumns() {
    rig_.c().s.setWord(Field::videoMode, 4);
    rig_.machine().display.setMode(4);
  }
  const uint8_t* icons() { return rig_.machine().data.view(rig_.c().mem.iconArea, kIconAreaSize); }
  std::optional<IconBarReading> read() { return readIconBar(rig_.machine().display, icons()); }

  // Declared before the rig so that it is destroyed after it: the folder mapped as drive A
  // outlives the machine that maps it.
  TempFolder drive_;
  EngineRig rig_;
};

TEST_F(LabelRow, EveryViewGetsItsLabels) {
  // Slots run from the first key to the tenth, -1 for a blank one, and a label's number is its
  // index plus one: 12 at index 2 gives 3Sélect. The highlighted index counts from 0 too, so 5
  // brackets 6Fichier. In the last case index 2 is blank: the reading still reports 2, but no
  // label gets brackets.
  struct {
    const char* view;
    IconSlots slots;
    int highlighted;
    const char* labels;
  } cases[] = {
      {"editor", editorIconSlots(rig_.c()), -1,
       "1Page 2Cherche 3Sélect 4Corbeil 5Centre 6Fichier 7Impr 8Dico 9Aide 10Plan"},
      {"editor, F6", editorIconSlots(rig_.c()), 5,
       "1Page 2Cherche 3Sélect 4Corbeil 5Centre [6Fichier] 7Impr 8Dico 9Aide 10Plan"},
      {"dictionary body", {-1, -1, 12, 11, -1, -1, -1, -1, -1, -1}, 2, "[3Sélect] 4Corbeil"},
      {"outline", outlineIconSlots(), -1, "1Texte 6Fichier 9Sortie 10Descend"},
      {"dictionary, first level", treeViewIconSlots(true), 1, "1Texte [2Cherche] 6Fichier 9Sortie 10Groupe"},
      {"utilities editor", utilitiesEditorIconSlots(false), -1, "1Page 2Cherche 3Sélect 4Corbeil 5Centre 7Impr 10Plan"},
      {"tree editor, dictionary", treeEditorIconSlots(true, true), 3, "1Texte 2Cherche [4Tri] 6Fichier 7Impr 10Groupe"},
      {"tree editor, group", treeEditorIconSlots(true, false), -1, "1Texte 2Cherche 3Retire 4Tri 9Sortie"},
      {"a blank slot highlighted", outlineIconSlots(), 2, "1Texte 6Fichier 9Sortie 10Descend"},
  };
  // The 80 column pass must come first, since nothing here switches the rig back from 40.
  for (bool forty : {false, true}) {
    if (forty) fortyColumns();
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.view) + (forty ? " in 40 columns" : ""));
      // Each case draws over the bar of the one before. The outline follows a highlighted bar and
      // expects -1, so drawing must also leave no old highlight behind.
      drawIconBar(rig_.c(), c.slots);
      if (c.highlighted >= 0) highlightIcon(rig_.c(), c.highlighted);
      std::optional<IconBarReading> bar = read();
      ASSERT_TRUE(bar);
      EXPECT_EQ(bar->highlighted, c.highlighted);
      EXPECT_EQ(shown(barLabels(*bar)), c.labels);
    }
  }
}

TEST_F(LabelRow, RowsThatHoldSomethingElseAreNoIconBar) {
  drawIconBar(rig_.c(), editorIconSlots(rig_.c()));
  // The untouched bar has to be readable first, or the failures below would prove nothing about
  // the glyphs written into it.
  ASSERT_TRUE(read());
  // A letter between two slots.
  Display& display = rig_.machine().display;
  display.setCursor(7, 22);
  display.writeGlyph('A', 1);
  EXPECT_FALSE(read());
  // A slot showing a picture that is no icon.
  drawIconBar(rig_.c(), editorIconSlots(rig_.c()));
  // The redraw has replaced the bar damaged above, so this glyph alone is to make the reading
  // fail.
  display.setCursor(3, 23);
  display.writeGlyph('A', 0x81);
  EXPECT_FALSE(read());
  // An empty bar is a bar without labels.
  clearIconBar(rig_.c());
  ASSERT_TRUE(read());
  EXPECT_TRUE(barLabels(*read()).empty());
}

TEST(LabelLayout, NarrowRowsCloseUpThenCutTheLongestNames) {
  auto labelsOf = [](std::vector<std::u32string> texts) {
    std::vector<Label> labels;
    for (auto& t : texts) labels.push_back({t, false});
    return labels;
  };
  const std::vector<std::u32string> editor = {U"1Page",    U"2Cherche", U"3Sélect", U"4Corbeil", U"5Centre",
                                              U"6Fichier", U"7Impr",    U"8Dico",   U"9Aide",    U"10Plan"};
  // The ten names take 64 cells, or 73 with nine spaces. Width 80 leaves 7 over, so the row starts
  // at 3; width 72 cannot hold the spaces and centres the 64 at 4. At 40 each name is cut to four
  // characters. At 20 each keeps its number and one letter, which still takes 21.
  struct {
    int width;
    std::u32string row;
  } cases[] = {
      {80, U"   1Page 2Cherche 3Sélect 4Corbeil 5Centre 6Fichier 7Impr 8Dico 9Aide 10Plan"},
      {73, U"1Page 2Cherche 3Sélect 4Corbeil 5Centre 6Fichier 7Impr 8Dico 9Aide 10Plan"},
      {72, U"    1Page2Cherche3Sélect4Corbeil5Centre6Fichier7Impr8Dico9Aide10Plan"},
      {40, U"1Pag2Che3Sél4Cor5Cen6Fic7Imp8Dic9Aid10Pl"},
      {20, U"1P2C3S4C5C6F7I8D9A10P"},
  };
  for (const auto& c : cases) {
    // Made afresh for each width, because layOutLabels shortens the texts in place.
    std::vector<Label> labels = labelsOf(editor);
    std::vector<int> starts = layOutLabels(labels, c.width);
    // At least 21 cells, for the row that overflows a width of 20.
    std::u32string row(size_t(std::max(c.width, 21)), U' ');
    for (size_t i = 0; i < labels.size(); ++i) row.replace(size_t(starts[i]), labels[i].text.size(), labels[i].text);
    row.erase(row.find_last_not_of(U' ') + 1);
    std::string got;
    for (char32_t ch : row) got += ch == U'é' ? std::string("é") : std::string(1, char(ch));
    EXPECT_TRUE(row == c.row) << "width " << c.width << ": " << got;
  }
}

}  // namespace
