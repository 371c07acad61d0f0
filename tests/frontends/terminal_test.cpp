// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Drives editeur in a terminal under tmux: what the pane shows against the
// headless screen of the same keys (characters and reverse video), the icon
// bar as a row of labels in short terminals, Latin-1 and ASCII terminals, a
// terminal too small for the screen, the terminal put back after stop and
// crash signals, and the CPU a program waiting for a key uses. Skipped
// where tmux is missing.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "convert/cp437.h"
#include "editeur_runs.h"
#include "processes.h"
#include "tmux_session.h"

namespace {

using std::chrono::seconds;

class Terminal : public testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  }
  // A program still running is stopped while its drive A is there: killed
  // with its pane after the folder went, it would keep its text in the
  // user's state folder, which the other tests see.
  void TearDown() override {
    if (pid_ > 0 && work_.read("status").empty() && kill(pid_, 0) == 0) {
      kill(pid_, SIGTERM);
      status();
    }
  }

  // A pane of that size running editeur in the terminal; the shell notes
  // the program's process id, its exit status and the terminal's modes
  // before and after it.
  // `prefix` runs editeur through another command (env).
  void start(int columns, int rows, const std::string& options = "", const std::string& prefix = "") {
    std::string editeur = prefix.empty() ? "" : prefix + " ";
    for (const std::string& a : editeurArguments(work_)) editeur += shellQuote(a) + " ";
    std::string dir = shellQuote(work_.path().string());
    std::string command = "cd " + dir + " && stty -g > modes-before; sh -c 'echo $$ > pid; exec \"$0\" \"$@\"' " +
                          editeur + "--front=terminal " + options +
                          "; echo $? > status; stty -g > modes-after; sleep 600";
    tmux_ = std::make_unique<TmuxSession>(command, columns, rows);
    ASSERT_TRUE(tmux_->started());
    ASSERT_TRUE(eventually([&] { return !work_.read("pid").empty(); }, seconds(10)));
    pid_ = std::stoi(work_.read("pid"));
  }

  // Waits until the pane shows the headless screen of `keys`: the same
  // characters, inverse cells in reverse video. Painted cells (icons,
  // pictures) have no character and are drawn as dots: they are skipped.
  void expectPaneShows(const std::string& keys) {
    HeadlessScreen headless = runHeadless(keys);
    std::vector<std::string> expected = headless.rows();
    std::vector<std::string> marks = headless.marks();
    auto sameText = [&](const std::vector<std::string>& shown) {
      for (int r = 0; r < 25; ++r) {
        std::vector<char32_t> want = decodeUtf8(expected[r]);
        std::vector<char32_t> got = r < int(shown.size()) ? decodeUtf8(shown[r]) : std::vector<char32_t>{};
        for (int c = 0; c < int(want.size()); ++c) {
          if (marks[r][c] == 'P') continue;
          char32_t g = c < int(got.size()) ? got[c] : U' ';
          if (g != want[c]) return false;
        }
      }
      return true;
    };
    std::vector<std::string> shown;
    bool same = eventually(
        [&] {
          shown = tmux_->text();
          return sameText(shown);
        },
        seconds(15));
    ASSERT_TRUE(same) << "pane:\n"
                      << testing::PrintToString(shown) << "\nheadless:\n"
                      << testing::PrintToString(expected);
    auto cells = tmux_->cells();
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 80; ++c) {
        if (marks[r][c] == 'P') continue;
        bool reverse = r < int(cells.size()) && c < int(cells[r].size()) && cells[r][c].reverse;
        EXPECT_EQ(reverse, marks[r][c] == 'I') << "row " << r << ", column " << c;
      }
  }

  std::string status() {
    eventually([&] { return !work_.read("status").empty(); }, seconds(10));
    return work_.read("status");
  }

  // Waits until one of the pane's rows holds `text`.
  bool paneShowsText(const std::string& text) {
    return eventually(
        [&] {
          auto rows = tmux_->text();
          return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.find(text) != r.npos; });
        },
        seconds(15));
  }

  // Waits until one of the pane's rows is `row`.
  bool paneShowsRow(const std::string& row) {
    return eventually(
        [&] {
          auto rows = tmux_->text();
          return std::find(rows.begin(), rows.end(), row) != rows.end();
        },
        seconds(10));
  }

  // Ends a program started for one case of several, by a stop signal.
  void stop() {
    kill(pid_, SIGTERM);
    EXPECT_EQ(status(), "143\n");
    for (const char* f : {"pid", "status"}) std::filesystem::remove(work_.path() / f);
  }

  TempFolder work_;
  std::unique_ptr<TmuxSession> tmux_;
  int pid_ = -1;
};

TEST_F(Terminal, ShowsWhatTheKeysTypedAsTheHeadlessScreen) {
  start(80, 25);
  expectPaneShows("");
  tmux_->sendKeys({"Bonjour été à l'île, ÇA VA ? ÉTÉ"}, true);
  tmux_->sendKeys({"Enter"});
  tmux_->sendKeys({"où"}, true);
  tmux_->sendKeys({"Up", "Right", "Right", "Right", "BSpace", "F5", "Down", "Right", "C-Left"});
  tmux_->sendKeys({"ç"}, true);
  tmux_->sendKeys({"End"});
  tmux_->sendKeys({"è"}, true);
  expectPaneShows(
      "Bonjour été à l'île, ÇA VA ? ÉTÉ{Enter}où{Up}{Right}{Right}{Right}{Bksp}{F5}{Down}{Right}{C-Left}ç{End}è");
}

// Pasted text is typed, line ends as Enter, and its Esc is no key.
TEST_F(Terminal, BracketedPasteIsTypedAsText) {
  start(80, 25);
  tmux_->paste("Chère Marie,\nle cœur y est\x1b[A !");
  expectPaneShows("Chère Marie,{Enter}le coeur y est[A !");
}

// Characters the code page lacks are typed as they are written there, as in
// the window: on the screen and in the saved file.
TEST_F(Terminal, TypedCharactersTheCodePageLacksAreTransliterated) {
  start(80, 25);
  expectPaneShows("");
  tmux_->sendKeys({"Le cœur à 5 € ŒUVRE"}, true);
  expectPaneShows("Le coeur à 5 EUR OEUVRE");
  tmux_->sendKeys({"F6", "Down", "Down", "Down", "Enter"});
  tmux_->sendKeys({"COEUR"}, true);
  tmux_->sendKeys({"Enter"});
  ASSERT_TRUE(eventually([&] { return !work_.read("COEUR.TXT").empty(); }, seconds(15)));
  EXPECT_EQ(work_.read("COEUR.TXT"), "Le coeur \x85 5 EUR OEUVRE");
}

TEST_F(Terminal, TooSmallTerminalSaysSoUntilResized) {
  start(60, 20);
  ASSERT_TRUE(paneShowsRow("The screen needs 80 x 22 characters;"));
  // Keys typed meanwhile are not taken: the screen cannot be seen.
  tmux_->sendKeys({"xyz"}, true);
  tmux_->resize(80, 25);
  expectPaneShows("");
}

// The pane's text in reverse video on one row, each run of it as a word.
std::vector<std::string> reversedOn(const std::vector<std::vector<PaneCell>>& cells, int row) {
  std::vector<std::string> runs;
  bool inRun = false;
  for (const PaneCell& cell : row < int(cells.size()) ? cells[size_t(row)] : std::vector<PaneCell>{}) {
    if (cell.reverse && !inRun) runs.emplace_back();
    if (cell.reverse) runs.back() += cell.character;
    inRun = cell.reverse;
  }
  return runs;
}

std::string trimmed(const std::string& s) {
  size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Typing text and opening F6 in terminals of 22 to 25 rows: the screen's
// rows 0-20 stay as they are, centred, and the icon bar is one row of
// labels under them with the files key in reverse video.
TEST_F(Terminal, ShortTerminalShowsTheIconBarAsLabels) {
  struct {
    int rows;
    const char* options;
    int top;
  } cases[] = {{24, "", 1}, {22, "", 0}, {25, "--bar=labels", 1}};
  const std::string labels = "1Page 2Cherche 3Sélect 4Corbeil 5Centre 6Fichier 7Impr 8Dico 9Aide 10Plan";
  const std::string keys = "Bonjour, voici un texte de l'été.{Enter}Deuxième ligne{F6}";
  HeadlessScreen headless = runHeadless(keys);
  std::vector<std::string> expected = headless.rows(), marks = headless.marks();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows " + c.options);
    start(80, c.rows, c.options);
    // Past the start-up picture, on the editing screen.
    ASSERT_TRUE(eventually([&] { return trimmed(tmux_->text().at(size_t(c.top + 21))) == labels; }, seconds(15)))
        << testing::PrintToString(tmux_->text());
    tmux_->sendKeys({"Bonjour, voici un texte de l'été."}, true);
    tmux_->sendKeys({"Enter"});
    tmux_->sendKeys({"Deuxième ligne"}, true);
    tmux_->sendKeys({"F6"});
    auto sameRows = [&](const std::vector<std::string>& shown) {
      for (int r = 0; r < 21; ++r) {
        std::vector<char32_t> want = decodeUtf8(expected[size_t(r)]);
        std::vector<char32_t> got =
            c.top + r < int(shown.size()) ? decodeUtf8(shown[size_t(c.top + r)]) : std::vector<char32_t>{};
        for (size_t col = 0; col < want.size(); ++col)
          if (marks[size_t(r)][col] != 'P' && (col < got.size() ? got[col] : U' ') != want[col]) return false;
      }
      return true;
    };
    std::vector<std::string> shown;
    ASSERT_TRUE(
        eventually([&] { return sameRows(shown = tmux_->text()) && !reversedOn(tmux_->cells(), c.top + 21).empty(); },
                   seconds(15)))
        << testing::PrintToString(shown);
    EXPECT_EQ(trimmed(shown.at(size_t(c.top + 21))), labels);
    EXPECT_EQ(reversedOn(tmux_->cells(), c.top + 21), std::vector<std::string>{"6Fichier"});
    stop();
  }
}

// Below 22 rows, or below 25 with the icons asked for, the terminal is too
// small.
TEST_F(Terminal, TooFewRowsForTheLabelsOrTheIcons) {
  struct {
    int rows;
    const char* options;
    const char* message;
  } cases[] = {{21, "", "The screen needs 80 x 22 characters;"},
               {24, "--bar=icons", "The screen needs 80 x 25 characters;"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows " + c.options);
    start(80, c.rows, c.options);
    EXPECT_TRUE(paneShowsRow(c.message)) << testing::PrintToString(tmux_->text());
    stop();
  }
}

TEST_F(Terminal, SignalsPutTheTerminalBack) {
  struct {
    int sig;
    const char* status;
  } cases[] = {{SIGINT, "130\n"}, {SIGTERM, "143\n"}, {SIGHUP, "129\n"}, {SIGSEGV, "139\n"}, {SIGABRT, "134\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(strsignal(c.sig));
    for (const char* f : {"pid", "status", "modes-after"}) std::filesystem::remove(work_.path() / f);
    start(80, 25);
    expectPaneShows("");
    kill(pid_, c.sig);
    EXPECT_EQ(status(), c.status);
    ASSERT_TRUE(eventually([&] { return !work_.read("modes-after").empty(); }, seconds(5)));
    EXPECT_EQ(work_.read("modes-after"), work_.read("modes-before")) << "terminal modes";
    // The program's screen is gone with the alternate screen.
    for (const std::string& row : tmux_->text()) EXPECT_EQ(row.find("═"), std::string::npos) << row;
  }
}

// A Latin-1 terminal: editeur on a pty of its own in an ISO-8859-1 locale
// made for the test, the test playing the terminal byte for byte. é à ç
// typed (the bytes E9 E0 E7) are typed, echoed as those bytes (never as
// UTF-8) and saved in code page 437; the frames, which Latin-1 lacks, are
// drawn in ASCII.
TEST_F(Terminal, ALatin1TerminalTypesAndShowsAccents) {
  if (!onPath("localedef")) GTEST_SKIP() << "localedef is missing";
  TempFolder locales;
  int made = -1;
  capture({"localedef", "-i", "fr_FR", "-f", "ISO-8859-1", (locales.path() / "fr_FR.ISO-8859-1").string()}, &made);
  if (made != 0) GTEST_SKIP() << "localedef cannot make fr_FR.ISO-8859-1";
  std::vector<std::string> args = editeurArguments(work_);
  args.push_back("--front=terminal");
  int master = -1;
  pid_t pid = startOnPty(args, {"LOCPATH=" + locales.path().string(), "LC_ALL=fr_FR.ISO-8859-1"}, master);
  ASSERT_GE(pid, 0);
  std::string shown;
  // Reads what the program draws until `wanted` has come, or 15 s.
  auto showsSoon = [&](const std::string& wanted) {
    auto end = std::chrono::steady_clock::now() + seconds(15);
    while (shown.find(wanted) == std::string::npos && std::chrono::steady_clock::now() < end) {
      pollfd fd{master, POLLIN, 0};
      char bytes[4096];
      ssize_t n = poll(&fd, 1, 100) > 0 ? read(master, bytes, sizeof bytes) : 0;
      if (n < 0) break;
      shown.append(bytes, size_t(n));
    }
    return shown.find(wanted) != std::string::npos;
  };
  auto type = [&](const std::string& bytes) {
    ASSERT_EQ(write(master, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  };
  ASSERT_TRUE(showsSoon("PAGE = 1")) << shown;
  EXPECT_NE(shown.find("+-"), std::string::npos) << "frames in ASCII: " << testing::PrintToString(shown);
  EXPECT_EQ(shown.find("\xE2"), std::string::npos) << "frames written as UTF-8";
  type(
      "Un \xE9t\xE9 \xE0 Ni\xE7"
      "a");
  EXPECT_TRUE(showsSoon("\xE7")) << shown;
  EXPECT_NE(shown.find("\xE9"), std::string::npos);
  EXPECT_NE(shown.find("\xE0"), std::string::npos);
  EXPECT_EQ(shown.find("\xC3"), std::string::npos) << "written as UTF-8";
  type("\x1b[17~\x1bOB\x1bOB\x1bOB\rNICE\r");  // F6, Down three times, Enter: the save
  EXPECT_TRUE(eventually([&] { return showsSoon("NICE") && !work_.read("NICE.TXT").empty(); }, seconds(15)));
  EXPECT_EQ(work_.read("NICE.TXT"),
            "Un \x82t\x82 \x85 Ni\x87"
            "a");
  close(master);
  int raw = 0;
  if (!eventually([&] { return waitpid(pid, &raw, WNOHANG) == pid; }, seconds(20)))
    kill(pid, SIGKILL), waitpid(pid, &raw, 0);
}

// The locale's encoding decides what the terminal gets: ASCII for LANG=C
// (frames in + - |, the icon bar as labels, accents dropped), UTF-8 when the
// locale says nothing.
TEST_F(Terminal, TheLocaleChoosesTheCharacters) {
  struct {
    const char* prefix;
    const char* frame;
    const char* bar;
  } cases[] = {
      {"env -u LC_ALL -u LC_CTYPE LANG=C", "+--------LIGNE = 1", "1Page 2Cherche 3Select 4Corbeil"},
      {"env -u LC_ALL -u LC_CTYPE -u LANG", "═LIGNE = 1", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefix);
    start(80, 25, "", c.prefix);
    ASSERT_TRUE(paneShowsText(c.frame)) << testing::PrintToString(tmux_->text());
    if (c.bar) {
      EXPECT_TRUE(paneShowsText(c.bar)) << testing::PrintToString(tmux_->text());
      for (const std::string& row : tmux_->text())
        EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](char ch) { return uint8_t(ch) < 128; })) << row;
    }
    stop();
  }
}

TEST_F(Terminal, WaitingForAKeyUsesNoCpu) {
  start(80, 25);
  expectPaneShows("");
  std::this_thread::sleep_for(seconds(1));
  long before = cpuTicks(pid_);
  std::this_thread::sleep_for(seconds(2));
  EXPECT_LE(cpuTicks(pid_) - before, 1) << "clock ticks used in 2 s of waiting";
}

// What a terminal that reports the mouse the xterm way (SGR, mode 1006)
// sends for a press of the left button at a cell of the pane (from 0) and
// its release, for a move with it held, and for a notch of the wheel.
std::string mousePress(int x, int y) {
  std::string at = std::to_string(x + 1) + ";" + std::to_string(y + 1);
  return "\x1b[<0;" + at + "M\x1b[<0;" + at + "m";
}
std::string mouseDrag(int x, int y) { return "\x1b[<32;" + std::to_string(x + 1) + ";" + std::to_string(y + 1) + "M"; }
std::string mouseWheel(int x, int y, bool up) {
  return std::string("\x1b[<") + (up ? "64;" : "65;") + std::to_string(x + 1) + ";" + std::to_string(y + 1) + "M";
}

// Each click is sent once the pane shows what the keys before it gave.
TEST_F(Terminal, MouseClicksGiveTheirKeys) {
  start(80, 25);
  const std::string text = "un{Enter}deux{Enter}trois quatre cinq{Enter}six";
  tmux_->sendKeys({"un"}, true);
  tmux_->sendKeys({"Enter"});
  tmux_->sendKeys({"deux"}, true);
  tmux_->sendKeys({"Enter"});
  tmux_->sendKeys({"trois quatre cinq"}, true);
  tmux_->sendKeys({"Enter"});
  tmux_->sendKeys({"six"}, true);
  expectPaneShows(text);
  tmux_->sendKeys({mousePress(10, 4)}, true);  // the text's third line
  expectPaneShows(text + "{Up}{Right}{Right}{Right}{Right}{Right}{Right}");
  tmux_->sendKeys({mousePress(3, 22)}, true);  // the F1 icon
  expectPaneShows(text + "{Up}{Right}{Right}{Right}{Right}{Right}{Right}{F1}");
  tmux_->sendKeys({mousePress(10, 5)}, true);  // the menu's third item
  expectPaneShows(text + "{Up}{Right}{Right}{Right}{Right}{Right}{Right}{F1}{Down}{Down}{Enter}");
  stop();
}

// Long texts scroll with the wheel; a drag stretches a selection.
TEST_F(Terminal, TheWheelScrollsAndADragSelects) {
  start(80, 25);
  std::string text;
  for (int i = 1; i <= 30; ++i) {
    tmux_->sendKeys({"ligne " + std::to_string(i)}, true);
    tmux_->sendKeys({"Enter"});
    text += "ligne " + std::to_string(i) + "{Enter}";
  }
  tmux_->sendKeys({"Escape"});
  text += "{Esc}";
  expectPaneShows(text);
  tmux_->sendKeys({mouseWheel(40, 10, false)}, true);
  text += "{wheel:40,10,-1}";
  expectPaneShows(text);
  tmux_->sendKeys({"F3", "Enter"});
  tmux_->sendKeys({mouseDrag(5, 5) + mouseDrag(9, 7)}, true);
  expectPaneShows(text + "{F3}{Enter}{drag:9,7}");
  stop();
}

// At 24 rows the labels stand for the icons.
TEST_F(Terminal, ALabelIsItsFunctionKey) {
  start(80, 24);
  ASSERT_TRUE(
      eventually([&] { return tmux_->text().size() > 22 && tmux_->text()[22].find("6Fichier") != std::string::npos; },
                 seconds(15)));
  int column = int(decodeUtf8(tmux_->text()[22].substr(0, tmux_->text()[22].find("6Fichier"))).size());
  tmux_->sendKeys({mousePress(column + 2, 22)}, true);
  ASSERT_TRUE(paneShowsRow(runHeadless("{F6}").rows()[3]));
  EXPECT_EQ(reversedOn(tmux_->cells(), 22), std::vector<std::string>{"6Fichier"});
  stop();
}

}  // namespace
