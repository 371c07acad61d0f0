// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The page-layout commands of the F1 menu on a document of the editor:
// page width, length and tabulation, justification, compression and the
// start of a new text.
#include "text/page_layout.h"

#include <gtest/gtest.h>

#include "app/startup.h"
#include "support/invariants.h"
#include "support/test_machine.h"
#include "text/line_layout.h"

namespace {

// Runs the page-layout commands on a document in a test rig and compares the text or its layout
// lines with what is expected. Document sets the page width before the text, so the text is laid
// out at the width under test. The rig's run then plays keys into one command; repeat builds those
// keys, and an arrow's count decides the value reached. Results are read back through lines, which
// cuts the text where the line table does, and the document's invariants are checked after most
// changes to the layout.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The layout lines of the document, carriage returns written as \n.
std::vector<std::string> lines(const Context& c) {
  std::vector<std::string> out;
  for (int i = 0; i < lineCount(c); ++i) {
    std::string line;
    // A line runs up to the entry of the next one, so the table needs an entry behind the last
    // line too, marking the end of the text.
    for (Pos p = c.lines.entry(i); p < c.lines.entry(i + 1); ++p) line += c.d.byte(p) == 13 ? '\n' : char(c.d.byte(p));
    out.push_back(line);
  }
  return out;
}

// A rig whose document holds `text` (\n for carriage returns) at a page width.
struct Document {
  // The order matters: with the text set first, it would be laid out at the rig's earlier width.
  explicit Document(const std::string& text, uint16_t width = 78) {
    rig.c().doc().setPageWidth(width);
    rig.setText(crText(text));
  }
  Context& c() { return rig.c(); }
  EngineRig rig;
};

TEST(Justify, WidensGapsFromTheLeftAndLeavesParagraphEndsAlone) {
  // All cases use a page of 20 columns. In the first, "aaa bbb ccc dd " takes 15, and the 5 left
  // go one at a time to the three gaps from the left: 2, 2, 1. The space that ends a line counts
  // in its width but is not a gap, so it stays single.
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> justified;
  } cases[] = {
      {"three gaps share five spaces 2, 2, 1", "aaa bbb ccc dd eeeeee\n", {"aaa   bbb   ccc  dd ", "eeeeee\n"}},
      {"one gap takes all", "aaaaaaa bbbbbbb ccccccc\n", {"aaaaaaa" + std::string(5, ' ') + "bbbbbbb ", "ccccccc\n"}},
      {"leading spaces are not a gap",
       "   aa bbbbbbbb cccccccc\n",
       {"   aa" + std::string(6, ' ') + "bbbbbbbb ", "cccccccc\n"}},
      {"each paragraph's last line is left alone",
       "aa bb cc\naaaa bb cc dd eeeeeeeee\nf\n",
       {"aa bb cc\n", "aaaa   bb   cc   dd ", "eeeeeeeee\n", "f\n"}},
      {"a line without an interior space is left alone",
       "aaaaaaaaaaaaaaaaaaaaaaaaaa bb\n",
       {"aaaaaaaaaaaaaaaaaaaa", "aaaaaa bb\n"}},
      {"a line of one word and its space is left alone",
       "aaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbb\n",
       {"aaaaaaaaaaaaaaaa ", "bbbbbbbbbbbbbbbbbb\n"}},
      {"a full line is left alone, the next keeps its leading spaces",
       "aaaaa bbbbbbbbbbbbb   cc dd\n",
       {"aaaaa bbbbbbbbbbbbb ", "  cc dd\n"}},
  };
  for (const auto& tc : cases) {
    Document doc(tc.text, 20);
    doc.rig.run("", justifyText);
    EXPECT_EQ(lines(doc.c()), tc.justified) << tc.name;
    EXPECT_EQ(checkInvariants(doc.c()), "") << tc.name;
    EXPECT_EQ(doc.c().doc().cursor(), doc.c().doc().start()) << tc.name;
  }
}

// A few paragraphs of words of varied lengths, at page width 78.
std::string prose(int paragraphs) {
  const char* words[] = {"le",  "traitement", "de", "texte", "en",      "mode", "graphique", "a",
                         "ses", "usages",     "et", "ses",   "raisons", "que",  "l'on",      "connait"};
  std::string s;
  for (int p = 0; p < paragraphs; ++p) {
    // The product is taken before the remainder, so paragraphs have 30 to 79 words: 30, 47, 64,
    // then 31 as 51 wraps to 1.
    int n = 30 + 17 * p % 50;
    // Steps of 7 through 16 words reach each of them before one repeats, and the paragraph number
    // shifts the start. No space follows the last word, so the paragraph ends directly with its
    // carriage return.
    for (int w = 0; w < n; ++w) s += std::string(words[(w * 7 + p) % 16]) + (w + 1 < n ? " " : "");
    s += "\n";
  }
  return s;
}

TEST(Justify, FillsEveryLineButTheLastOfEachParagraphAndIsIdempotent) {
  Document doc(prose(12));
  doc.rig.run("", justifyText);
  std::vector<std::string> once = lines(doc.c());
  int widened = 0;
  for (const auto& line : once) {
    // A line ending in a carriage return is the last of its paragraph and may be short.
    if (line.back() == '\n') continue;
    EXPECT_EQ(line.size(), 78u) << line;
    ++widened;
  }
  // Without a count the loop would also pass on a text that has no line to widen.
  EXPECT_GT(widened, 12);
  EXPECT_EQ(checkInvariants(doc.c()), "");
  // Lines already 78 wide have no columns left to share out, so a second run must change nothing.
  doc.rig.run("", justifyText);
  EXPECT_EQ(lines(doc.c()), once);
}

TEST(Justify, DoesNotDependOnTheCursorLine) {
  Document first(prose(6)), later(prose(6));
  later.c().s.setWord(Field::currentLine, 7);
  // The cursor is moved together with the line number, since the two have to name the same line.
  later.c().doc().setCursor(later.c().lines.entry(7));
  first.rig.run("", justifyText);
  later.rig.run("", justifyText);
  EXPECT_EQ(later.rig.text(), first.rig.text());
}

TEST(Justify, GoesOnToTheEndWhenRoomRunsOut) {
  // Near the 16990-byte limit only the first insertions find room.
  std::string text = prose(1);
  while (text.size() < 16950) text += prose(1);
  // The cut may fall inside a word; the last byte is then overwritten so that the text still ends
  // with a carriage return.
  text.resize(16950);
  text.back() = '\n';
  Document doc(text);
  doc.rig.run("", justifyText);
  Context& c = doc.c();
  // The text began at 16950 bytes, so exactly 40 spaces found room.
  EXPECT_EQ(c.doc().end() - c.doc().start(), 16990);
  EXPECT_EQ(checkInvariants(c), "");
  // More than one beep shows that a refused insertion does not end the command.
  EXPECT_GT(doc.rig.beeps(), 1u);
  EXPECT_EQ(lines(c)[0].size(), 78u);
  EXPECT_EQ(cells(doc.rig.row(0), 0, 16), repeat(" ", 16)) << "the message line is cleared at the end";
}

TEST(Compress, LeavesOneSpaceBetweenWordsAndKeepsIndentation) {
  // Spaces at the very start of the text go entirely, while those after a carriage return stay as
  // indentation. A run before a carriage return shrinks to one space, and a tab is an ordinary
  // byte that separates two runs.
  const struct {
    const char* name;
    std::string text, compressed;
  } cases[] = {
      {"the edge case of the page layout", "  aa    bb\n   cc  dd\n", "aa bb\n   cc dd\n"},
      {"spaces before a carriage return", "aa   \nbb  \n", "aa \nbb \n"},
      {"a text of spaces only", "     \n", "\n"},
      {"an empty text", "\n", "\n"},
      {"other bytes are kept", "a\t\t b  \t c\n", "a\t\t b \t c\n"},
  };
  for (const auto& tc : cases) {
    Document doc(tc.text);
    doc.rig.run("", compressSpaces);
    EXPECT_EQ(doc.rig.text(), crText(tc.compressed)) << tc.name;
    EXPECT_EQ(checkInvariants(doc.c()), "") << tc.name;
  }
}

TEST(Compress, ReLaysOutAFullText) {
  std::string text;
  while (text.size() < 16980) text += "mot   suivant  ";
  // One byte under the limit, so that the final carriage return makes the text exactly 16990 long.
  text.resize(16989);
  text += "\n";
  Document doc(text);
  doc.rig.run("", compressSpaces);
  std::string compressed = doc.rig.text();
  EXPECT_EQ(compressed.find("  "), std::string::npos);
  EXPECT_EQ(compressed.substr(0, 26), "mot suivant mot suivant mo");
  EXPECT_EQ(checkInvariants(doc.c()), "");
}

// 3000 words of four letters: 200 lines at width 78, 1000 at width 15 and
// 1500 at width 14.
std::string manyWords() { return repeat("abcd ", 2999) + "abcd\n"; }

TEST(SetPageWidth, ReLaysOutAtTheNewWidth) {
  Document doc(manyWords());
  Context& c = doc.c();
  // A word and its space take 5 columns, so 15 of them fit in 78, and 3000 / 15 = 200.
  EXPECT_EQ(lineCount(c), 200);
  // Each Left takes one column off: 78 - 63 = 15, which holds three words with their spaces and
  // gives exactly the 1000 lines still allowed.
  ASSERT_TRUE(doc.rig.run(repeat("{Left}", 63) + "{Enter}", setPageWidth));
  EXPECT_EQ(c.doc().pageWidth(), 15);
  EXPECT_EQ(lineCount(c), 1000);
  EXPECT_EQ(checkInvariants(c), "");
  EXPECT_FALSE(c.s.flag(Field::messageShown));
}

TEST(SetPageWidth, RefusesAWidthNeedingOverAThousandLines) {
  Document doc(manyWords());
  Context& c = doc.c();
  // One Left more gives 14, where the third word's space no longer fits. Two words a line need
  // 1500 lines.
  ASSERT_TRUE(doc.rig.run(repeat("{Left}", 64) + "{Enter}", setPageWidth));
  EXPECT_EQ(c.doc().pageWidth(), 78);
  // The old layout has to come back along with the old width, or the line table would not match
  // the page.
  EXPECT_EQ(lineCount(c), 200);
  EXPECT_EQ(checkInvariants(c), "");
  EXPECT_TRUE(c.s.flag(Field::messageShown));
  EXPECT_EQ(cells(doc.rig.row(0), 0, 14), "PLUS DE PLACE ");
}

TEST(SetPageWidth, EscStillReLaysOutWithTheCursorAtTheStart) {
  Document doc(prose(3));
  Context& c = doc.c();
  c.s.setWord(Field::currentLine, 2);
  c.doc().setCursor(Pos(c.lines.entry(2) + 3));
  ASSERT_TRUE(doc.rig.run("{Left}{Esc}", setPageWidth));
  EXPECT_EQ(c.doc().pageWidth(), 78);
  EXPECT_EQ(c.doc().cursor(), c.doc().start());
  EXPECT_EQ(c.s.word(Field::currentLine), 0);
  EXPECT_EQ(checkInvariants(c), "");
}

TEST(SetPageWidth, StopsAtTheTextColumns) {
  Document doc("a\n");
  // The width is already at its maximum, so neither Right may change it.
  ASSERT_TRUE(doc.rig.run("{Right}{Right}{Enter}", setPageWidth));
  EXPECT_EQ(doc.c().doc().pageWidth(), 78);
}

TEST(SetTabWidth, IsBoundedByANarrowPage) {
  const struct {
    uint16_t pageWidth;
    int rights;
    uint16_t tab;
  } cases[] = {{78, 30, 20}, {15, 30, 15}, {15, 3, 8}};
  for (const auto& tc : cases) {
    Document doc("a\n", tc.pageWidth);
    ASSERT_TRUE(doc.rig.run(repeat("{Right}", tc.rights) + "{Enter}", setTabWidth));
    EXPECT_EQ(doc.c().s.word(Field::tabWidth), tc.tab) << tc.pageWidth;
  }
  Document doc("a\n");
  doc.rig.run("{Left}{Esc}", setTabWidth);
  EXPECT_EQ(doc.c().s.word(Field::tabWidth), 5) << "Esc changes nothing";
}

TEST(SetPageLength, TakesTheValueAndRewritesTheStatus) {
  Document doc("a\n");
  Context& c = doc.c();
  ASSERT_TRUE(doc.rig.run(repeat("{Left}", 15) + "{Enter}", setPageLength));
  EXPECT_EQ(c.doc().pageLength(), 10);
  EXPECT_EQ(c.s.word(Field::statusLine), 10000);
  // Sixty Rights move the value well away from 10, so an Esc that kept it would show.
  ASSERT_TRUE(doc.rig.run(repeat("{Right}", 60) + "{Esc}", setPageLength));
  EXPECT_EQ(c.doc().pageLength(), 10);
}

TEST(NewText, EmptiesTheTitleAndAsksForARestart) {
  Document doc("du texte\n");
  Context& c = doc.c();
  c.s.setText(Field::documentTitle, "LETTRE.TXT");
  newText(c);
  // All ten bytes of the old name are checked, not just the first, so no tail of it may remain.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(c.d.byte(c.s.pos(Field::documentTitle) + uint32_t(i)), 0);
  EXPECT_TRUE(c.s.flag(Field::restartRequested));
}

// The restart that "Nouveau texte" asks for: a new empty document with the
// configured page size, the wastebasket left as it was.
TEST(NewText, TheRestartKeepsTheWastebasketAndTheConfiguredPage) {
  // Width 30 and length 12 differ from the configured 78 and 20, so the checks below can tell a
  // reset page from one left alone.
  Document doc("du texte\n", 30);
  Context& c = doc.c();
  c.doc().setPageLength(12);
  const std::string kept = "gardé dans la corbeille";
  // The accented letter has bytes above 127, which may be negative as char; the cast stores them
  // unchanged and the check at the end casts the same way.
  for (size_t i = 0; i < kept.size(); ++i) c.d.setByte(uint32_t(c.mem.wastebasket + i), uint8_t(kept[i]));
  newText(c);
  // The test performs the restart itself: newText only raises the request, and startDocument
  // builds the empty document and clears the flag.
  startDocument(c);
  EXPECT_EQ(doc.rig.text(), "\r");
  EXPECT_EQ(c.doc().pageWidth(), 78);
  EXPECT_EQ(c.doc().pageLength(), 20);
  EXPECT_FALSE(c.s.flag(Field::restartRequested));
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(c.d.byte(uint32_t(c.mem.wastebasket + i)), uint8_t(kept[i]));
}

}  // namespace
