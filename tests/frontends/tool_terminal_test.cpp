// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// reglo and glyphor in a terminal under tmux of the usual 80x24 and of 22
// rows, the fewest the terminal front-end shows the screen in: the whole
// screen is there, the title on the screen's first row and the keys on its
// last. Skipped where tmux is missing.
#include <gtest/gtest.h>

#include <algorithm>

#include "processes.h"
#include "support/test_machine.h"
#include "tmux_session.h"

namespace {

using std::chrono::seconds;

std::string trimmed(const std::string& s) {
  size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

TEST(ToolsInATerminal, ShortTerminalsShowTheTitleAndTheKeys) {
  if (!onPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  const struct {
    const char* program;
    int rows;
    const char* title;
    const char* keys;
  } cases[] = {
      {REGLO, 24, "REGLO  CONFIGURATION DE L'ALMADRIN",
       "F1 VALEURS  F2 CADRES  F3 MENUS, MESSAGES  F4 NOMS  F10 ENREGISTRER  ESC FIN"},
      {REGLO, 22, "REGLO  CONFIGURATION DE L'ALMADRIN",
       "F1 VALEURS  F2 CADRES  F3 MENUS, MESSAGES  F4 NOMS  F10 ENREGISTRER  ESC FIN"},
      {GLYPHOR, 24, "GLYPHOR  EDITEUR DE CARACTERES DE L'ALMADRIN", "F10 ENREGISTRER   ESC FIN"},
      {GLYPHOR, 22, "GLYPHOR  EDITEUR DE CARACTERES DE L'ALMADRIN", "F10 ENREGISTRER   ESC FIN"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.program) + " in " + std::to_string(k.rows) + " rows");
    TempFolder work;
    std::string command = "cd " + shellQuote(work.path().string()) + " && " + shellQuote(k.program) +
                          " --front=terminal --data-dir=" + shellQuote(ALMADRIN_DATA_DIR) + "; sleep 600";
    TmuxSession tmux(command, 80, k.rows);
    ASSERT_TRUE(tmux.started());
    std::vector<std::string> shown;
    auto rowOf = [&](const std::string& text) {
      auto at = std::find_if(shown.begin(), shown.end(), [&](const std::string& row) { return trimmed(row) == text; });
      return at == shown.end() ? -1 : int(at - shown.begin());
    };
    ASSERT_TRUE(
        eventually([&] { return rowOf((shown = tmux.text(), k.keys)) >= 0 && rowOf(k.title) >= 0; }, seconds(15)))
        << testing::PrintToString(shown);
    EXPECT_EQ(rowOf(k.keys) - rowOf(k.title), 21) << "the screen's rows 0 and 21";
    // The next screen keeps both (F2 for reglo; a glyph opened in glyphor
    // changes the keys but not the title).
    tmux.sendKeys({"F2"});
    tmux.sendKeys({"Right"});
    EXPECT_TRUE(eventually([&] { return (shown = tmux.text(), rowOf(k.title)) >= 0; }, seconds(5)))
        << testing::PrintToString(shown);
  }
}

}  // namespace
