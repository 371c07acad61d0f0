// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Replacing through the whole text without questions, made in one run over
// the text, against the same pass made step after step with replaceNext:
// the same text, line table, cursor, settings record (pass start, lines,
// rows, message flag), message line and beeps, on a table of texts (the
// pass start inside an occurrence, a text that fills up, one near the end
// of the line table, one past it) and on random ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "edit/search.h"
#include "support/test_machine.h"
#include "text/line_layout.h"
#include "ui/message_line.h"

namespace {

struct Pass {
  std::string text;  // its final carriage return included
  uint32_t cursor;
  std::string word, with;
  uint16_t width = 78;
};

void prepare(EngineRig& rig, const Pass& p) {
  Context& c = rig.c();
  c.doc().setPageWidth(p.width);
  rig.setText(p.text);
  c.s.setText(Field::searchText, p.word.c_str());
  c.s.setText(Field::replaceText, p.with.c_str());
  c.s.setWord(Field::replaceWithoutAsking, 1);
  // The cursor never goes past the table's last line.
  c.doc().setCursor(std::min(Pos(c.doc().start() + p.cursor), Pos(searchEnd(c) - 1)));
  relocateCursor(c);
  startPass(c);
}

// The steps, one replaceNext after the other.
void stepByStep(Context& c) {
  showMessage(c, Field::textPleaseWait);
  while (replaceNext(c) != 0) {
  }
  clearMessage(c);
}

// Everything the pass may have changed: the data space but for the bytes
// past the text's end in its area, which the steps leave as they fall.
std::string state(EngineRig& rig) {
  Context& c = rig.c();
  const uint8_t* all = c.d.view(0, DataSpace::kSize);
  std::string bytes(reinterpret_cast<const char*>(all), DataSpace::kSize);
  uint32_t pastEnd = c.doc().end() + 1u, areaEnd = uint32_t(c.mem.textArea) + c.mem.textAreaSize;
  if (pastEnd < areaEnd) bytes.replace(pastEnd, areaEnd - pastEnd, areaEnd - pastEnd, '\0');
  for (int r = 0; r < 25; ++r) bytes += rig.row(r);
  return bytes + "beeps " + std::to_string(rig.beeps());
}

void expectSameAsTheSteps(const Pass& p, const std::string& what) {
  EngineRig once, steps;
  prepare(once, p);
  prepare(steps, p);
  ASSERT_TRUE(once.run("", replaceThroughText)) << what;
  ASSERT_TRUE(steps.run("", stepByStep)) << what;
  EXPECT_EQ(once.text(), steps.text()) << what;
  EXPECT_EQ(once.c().doc().cursor(), steps.c().doc().cursor()) << what;
  EXPECT_TRUE(state(once) == state(steps)) << what;
}

std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

}  // namespace

TEST(ReplacePass, GivesWhatTheStepsGiveOnEveryKindOfText) {
  const std::string prose = repeated(repeated("la vague a chante pour lui ", 12) + "\r", 30) + "\r";
  const std::string full = repeated("a la ", 3399) + "\r";  // 16 996 bytes: no room to grow
  struct Case {
    const char* what;
    Pass pass;
  };
  const Case cases[] = {
      {"one letter by two, from the start", {prose, 0, "a", "aa"}},
      {"from the middle", {prose, 4000, "vague", "onde"}},
      {"the pass start inside an occurrence", {prose, 5, "vague", "mer"}},
      {"a word that takes itself in", {prose, 100, "a", "la"}},
      {"removed", {prose, 7, "chante ", ""}},
      {"overlapping occurrences", {"aaaaaaa b aaa\r", 3, "aa", "b"}},
      {"the final return is never part of one", {"ab ab\r", 0, "ab\r", "x"}},
      {"a replacement with a return", {prose, 0, "lui ", "lui\r"}},
      {"a text that fills up", {full, 0, "a", "aa"}},
      {"a text that is full from the start", {full, 9000, "la", "les"}},
      {"a single occurrence", {"une vague\r", 0, "vague", "onde"}},
      {"none", {prose, 0, "zut", "flute"}},
      {"990 lines, as many after", {repeated("ab\r", 990), 0, "b", "bbbbb"}},
      {"990 lines that become 1 980", {repeated("ab\r", 990), 0, "b", repeated("b c", 8), 20}},
      {"more lines than the table", {repeated("ab\r", 1100), 1000, "b", "c"}},
      {"narrow lines", {prose, 0, "e", "eee", 9}},
  };
  for (const Case& k : cases) expectSameAsTheSteps(k.pass, k.what);
}

TEST(ReplacePass, GivesWhatTheStepsGiveOnRandomTexts) {
  std::mt19937 random(20240101);
  const char alphabet[] = {'a', 'b', ' ', ' ', '\r'};
  auto pick = [&](int most) {
    std::string s;
    for (int n = int(random() % unsigned(most + 1)); n > 0; --n) s += alphabet[random() % 4];
    return s;
  };
  for (int i = 0; i < 300; ++i) {
    std::string text;
    for (int n = int(random() % 3000); n > 0; --n) text += alphabet[random() % 5];
    text += '\r';
    std::string word = pick(3);
    if (word.empty()) word = "a";
    Pass p{text, uint32_t(random() % text.size()), word, pick(4), uint16_t(1 + random() % 40)};
    expectSameAsTheSteps(p, "random text " + std::to_string(i));
  }
}
