// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Plain printing from the print and Format menus, driven by keys through
// the whole editor: pages, form feeds of both editions, copies, the Format
// settings and a printer that is not ready.
#include <gtest/gtest.h>

#include "support/invariants.h"
#include "support/test_machine.h"

namespace {

// Gives the captured bytes unconverted, so comparisons see the line ends, form feeds and code page
// 437 bytes just as the printer received them.
std::string printed(EditorRun& run) {
  const auto& b = run.machine().printer.bytes;
  return {b.begin(), b.end()};
}

// A count of zero or less gives an empty string.
std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Keys that type lines "l1" to "ln", one paragraph each.
std::string typedLines(int n) {
  std::string keys;
  // The Enter goes before every line but the first, so the text has exactly n lines with no empty
  // one after them: typedLines(2) gives "l1{Enter}l2".
  for (int i = 1; i <= n; ++i) keys += (i > 1 ? "{Enter}l" : "l") + std::to_string(i);
  return keys;
}

// The printed lines "la" to "lb" with their line ends.
std::string printedLines(int a, int b) {
  // Both ends are included, and a range with a greater than b gives an empty string.
  std::string out;
  for (int i = a; i <= b; ++i) out += "l" + std::to_string(i) + "\r\n";
  return out;
}

// An empty printed line is its line end alone; the expected pages are filled up with these to 20
// lines.
const std::string kEmpty = "\r\n";
const std::string kFormFeed = "\f";
// Plain printing is the second item of the menu that F7 opens, and the Format menu is the first.
const std::string kPrintNormal = "{F7}{Down}{Enter}";
const std::string kFormat = "{F7}{Enter}";

// The options keep the address of e, so the edition must outlive every run that uses them; a
// temporary would leave a dangling pointer.
RunOptions onEdition(const Edition& e) {
  RunOptions o;
  o.edition = &e;
  return o;
}

TEST(TextPrinting, PagesAndFormFeedsOfEachEdition) {
  const struct {
    const char* name;
    const Edition& edition;
    // The copies cases go down three rows to the copies setting and raise it from 1 to 2. The
    // Format menu then starts again on its first row, so four more steps down reach the item that
    // prints.
    std::string keys;
    std::string expected;
  } cases[] = {
      {"25 lines at 20 a page: a form feed between the pages only", edition102(), typedLines(25) + kPrintNormal,
       printedLines(1, 20) + kFormFeed + printedLines(21, 25) + repeat(kEmpty, 15)},
      {"edition 1.01: a form feed before the first page and after each", edition101(), typedLines(25) + kPrintNormal,
       kFormFeed + printedLines(1, 20) + kFormFeed + printedLines(21, 25) + repeat(kEmpty, 15) + kFormFeed},
      {"19 lines count as two pages, the second empty", edition102(), typedLines(19) + kPrintNormal,
       printedLines(1, 19) + kEmpty + kFormFeed + repeat(kEmpty, 20)},
      {"an empty text is one page of empty lines", edition102(), kPrintNormal, repeat(kEmpty, 20)},
      {"two copies of one page have no form feed between them", edition102(),
       "x" + kFormat + repeat("{Down}", 3) + "{Enter}{Right}{Enter}" + repeat("{Down}", 4) + "{Enter}",
       repeat("x\r\n" + repeat(kEmpty, 19), 2)},
      {"edition 1.01: each copy has its own form feeds", edition101(),
       "x" + kFormat + repeat("{Down}", 3) + "{Enter}{Right}{Enter}" + repeat("{Down}", 4) + "{Enter}",
       repeat(kFormFeed + "x\r\n" + repeat(kEmpty, 19) + kFormFeed, 2)},
  };
  for (const auto& tc : cases) {
    EditorRun run(tc.keys, onEdition(tc.edition));
    EXPECT_EQ(crText(printed(run)), crText(tc.expected)) << tc.name;
    // The printer is initialised once per job, however many pages or copies it has.
    EXPECT_EQ(run.machine().printer.initialisations, 1u) << tc.name;
    EXPECT_EQ(checkInvariants(run.c()), "") << tc.name;
  }
}

TEST(TextPrinting, LinesGoAsTheTextHoldsThem) {
  // "é" is the byte 0x82 of code page 437; a line broken at a space keeps
  // the space at its end.
  std::string word = "mot\x82t\x82 ";
  EditorRun run(repeat("mot\xc3\xa9t\xc3\xa9 ", 12) + kPrintNormal);  // UTF-8 in the script
  std::string out = printed(run);
  size_t firstEnd = out.find("\r\n");
  // This has to stop the test, because the index and the substrings below are computed from
  // firstEnd.
  ASSERT_NE(firstEnd, std::string::npos);
  EXPECT_EQ(out[firstEnd - 1], ' ');
  size_t secondEnd = out.find("\r\n", firstEnd + 2);
  // Joining the two lines without their line ends must give back all 12 words, 72 bytes, so the
  // break neither drops nor adds a space. This relies on the text breaking only once.
  EXPECT_EQ(out.substr(0, firstEnd) + out.substr(firstEnd + 2, secondEnd - firstEnd - 2), repeat(word, 12));
}

TEST(TextPrinting, PrinterNotReadyWarnsAndPrintsNothing) {
  const struct {
    const char* name;
    uint8_t status;
    std::string keys;
    // Tells whether the Format menu must be open again after the warning, which happens when
    // printing was started from it.
    bool formatMenuAgain;
  } cases[] = {
      {"out of paper, from the print menu", 0x20, "x" + kPrintNormal, false},
      {"time-out, from the print menu", 0x01, "x" + kPrintNormal, false},
      {"out of paper, from the Format menu", 0x20, "x" + kFormat + repeat("{Down}", 4) + "{Enter}", true},
      {"out of paper, special printing", 0x20, "x{F7}{Down}{Down}{Enter}N", false},
  };
  for (const auto& tc : cases) {
    RunOptions o;
    o.setup = [&](Machine& m) { m.printer.forcedStatus = tc.status; };
    EditorRun run(tc.keys, o);
    EXPECT_EQ(printed(run), "") << tc.name;
    EXPECT_EQ(cells(run.row(0), 0, 22), "PROBLEME D'IMPRIMANTE ") << tc.name;
    EXPECT_EQ(run.beeps(), 2u) << tc.name;  // the title line, then the warning
    // Comparing the two booleans checks both directions: the menu's first row must be there when
    // expected and absent otherwise.
    EXPECT_EQ(cells(run.row(3), 5, 12) == "Interligne 1", tc.formatMenuAgain) << tc.name;
    EXPECT_EQ(run.c().s.byte(Field::formatMenuOpen), tc.formatMenuAgain ? 1 : 0) << tc.name;
  }
}

TEST(TextPrinting, PaperRunningOutDuringPlainPrintingLosesBytesSilently) {
  RunOptions o;
  // The printer is ready when printing starts and takes five bytes before its paper ends, so
  // "abcdefgh" comes out as "abcde".
  o.setup = [](Machine& m) { m.printer.paperLeft = 5; };
  EditorRun run("abcdefgh" + kPrintNormal, o);
  EXPECT_EQ(printed(run), "abcde");
  // The one beep is that of the title line; a warning would have made it two.
  EXPECT_EQ(run.beeps(), 1u);
  EXPECT_EQ(cells(run.row(0), 0, 8), "        ");
}

TEST(FormatSettings, LeftMarginEscapeAndZero) {
  // The margin starts at 0, so five steps right make it 5, a value that differs from both limits
  // and shows whether a later answer was taken.
  const std::string setFive = kFormat + "{Down}{Enter}" + repeat("{Right}", 5) + "{Enter}";
  // The menu comes back on its first row after a setting, so one step down reaches the margin
  // again.
  const std::string askAgain = "{Down}{Enter}";
  const struct {
    const char* name;
    const Edition& edition;
    std::string keys;
    // Worked from the margin of 5: five steps left reach 0, while 40 steps right would make 45 and
    // stop at 30.
    int margin;
  } cases[] = {
      {"Enter on 0 sets 0", edition102(), repeat("{Left}", 5) + "{Enter}", 0},
      {"Esc leaves the margin", edition102(), "{Right}{Esc}", 5},
      {"30 is the highest", edition102(), repeat("{Right}", 40) + "{Enter}", 30},
      {"edition 1.01: Enter on 0 leaves the margin", edition101(), repeat("{Left}", 5) + "{Enter}", 5},
      {"edition 1.01: Esc leaves the margin", edition101(), "{Right}{Esc}", 5},
      {"edition 1.01: other values are taken", edition101(), "{Left}{Enter}", 4},
  };
  for (const auto& tc : cases) {
    EditorRun run(setFive + askAgain + tc.keys, onEdition(tc.edition));
    EXPECT_EQ(run.c().s.byte(Field::leftMargin), tc.margin) << tc.name;
    EXPECT_EQ(run.c().s.word(Field::messageShown), 0) << tc.name;
    EXPECT_EQ(cells(run.row(3), 5, 12), "Interligne 1") << tc.name;  // the Format menu is back
  }
}

TEST(FormatSettings, PageRangeCanOnlyBeLoweredWithinOneOpening) {
  // 80 lines at 20 a page: 5 pages.
  const std::string range = repeat("{Down}", 2) + "{Enter}";
  // The range is asked as two questions, first page then last page. The first Enter accepts page
  // 1, and two steps left take the last page from 5 to 3.
  const std::string lowerToThree = kFormat + range + "{Enter}{Left}{Left}{Enter}";
  const struct {
    const char* name;
    std::string keys;
    // Each page limits the other: with the range 1 to 3, six steps right stop the first page at 3,
    // and with the first page at 2, four steps left stop the last page at 2. Esc on the first
    // question keeps its value but still leads to the second.
    int first;
    int last;
  } cases[] = {
      {"the last page lowered to 3", lowerToThree, 1, 3},
      {"asked again, 3 is the highest", lowerToThree + range + "{Enter}{Right}{Right}{Enter}", 1, 3},
      {"the first page stops at the last", lowerToThree + range + repeat("{Right}", 6) + "{Enter}{Enter}", 3, 3},
      {"the last page stops at the first", lowerToThree + range + "{Right}{Enter}" + repeat("{Left}", 4) + "{Enter}", 2,
       2},
      {"Esc keeps both", lowerToThree + range + "{Right}{Esc}{Left}{Esc}", 1, 3},
      {"opening the print menu again takes the whole text", lowerToThree + "{Esc}{F7}", 1, 5},
  };
  for (const auto& tc : cases) {
    EditorRun run(typedLines(80) + tc.keys);
    EXPECT_EQ(run.c().s.word(Field::firstPrintPage), tc.first) << tc.name;
    EXPECT_EQ(run.c().s.word(Field::lastPrintPage), tc.last) << tc.name;
  }
}

TEST(FormatSettings, CopiesFromOneToFive) {
  const std::string copies = kFormat + repeat("{Down}", 3) + "{Enter}";
  const struct {
    std::string keys;
    // Counted from the initial 1: two steps right give 3, nine stop at 5, a step left stays at 1,
    // and Esc drops the change.
    int copies;
  } cases[] = {
      {"{Right}{Right}{Enter}", 3}, {repeat("{Right}", 9) + "{Enter}", 5}, {"{Left}{Enter}", 1}, {"{Right}{Esc}", 1}};
  for (const auto& tc : cases) {
    EditorRun run(copies + tc.keys);
    EXPECT_EQ(run.c().s.byte(Field::copies), tc.copies) << tc.keys;
  }
}

}  // namespace
