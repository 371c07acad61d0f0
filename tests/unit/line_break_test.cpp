// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The line-break rule and the layout of whole texts.
#include <gtest/gtest.h>

#include "support/invariants.h"
#include "support/test_machine.h"
#include "text/line_layout.h"

namespace {

// The lines of the laid-out text, each as its bytes with \r for a carriage return.
std::vector<std::string> lines(EngineRig& f) {
  Context& c = f.c();
  std::vector<std::string> out;
  for (int i = 0; i < lineCount(c); ++i) {
    std::string line;
    // A line ends where the next one begins, so the table needs an entry behind the last line that
    // marks the end of the text.
    for (Pos p = c.lines.entry(i); p < c.lines.entry(i + 1); ++p) line += char(c.d.byte(p));
    out.push_back(line);
  }
  return out;
}

struct Case {
  const char* name;
  int width;
  std::string text;
  std::vector<std::string> lines;
};

TEST(LineBreak, Rule) {
  // A word that ends exactly at the width still moves down: "aaaa bbbbb" fills all 10 columns, yet
  // the line breaks after "aaaa ". In " abcdefg" at width 5 the only space is at position 0, so
  // the line is cut hard after " abcd".
  const Case cases[] = {
      {"word ending at the width goes down", 10, "aaaa bbbbb ccc", {"aaaa ", "bbbbb ccc\r"}},
      {"hard break without a space", 10, "abcdefghijklmn", {"abcdefghij", "klmn\r"}},
      {"carriage return ends the line", 10, "ab\rcd", {"ab\r", "cd\r"}},
      {"last line of exactly w characters breaks at its last space", 10, "abcd efghi", {"abcd ", "efghi\r"}},
      {"space at position 0 does not count", 5, " abcdefg", {" abcd", "efg\r"}},
      {"run of spaces may begin the next line", 6, "abcd   ef", {"abcd  ", " ef\r"}},
      {"empty text is one carriage return", 78, "", {"\r"}},
  };
  for (const auto& k : cases) {
    EngineRig f;
    // The width is set before the text because nothing after setText asks for a new layout here.
    f.c().doc().setPageWidth(uint16_t(k.width));
    f.setText(k.text + "\r");
    EXPECT_EQ(lines(f), k.lines) << k.name;
    EXPECT_EQ(checkInvariants(f.c()), "") << k.name;
  }
}

TEST(LineBreak, TextLongerThanTheTableIsReported) {
  EngineRig f;
  // Each carriage return would be a line of its own, 1201 in all, but the count must stop at 1000.
  f.setText(std::string(1201, '\r'));
  EXPECT_EQ(lineCount(f.c()), 1000);
  EXPECT_EQ(cells(f.row(0), 0, 13), "PLUS DE PLACE");
  EXPECT_EQ(f.c().d.faults(), 0u);
}

}  // namespace
