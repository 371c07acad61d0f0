// Drives editeur in a terminal under tmux: what the pane shows against the
// headless screen of the same keys (characters and reverse video), a
// terminal too small for the screen, the terminal put back after stop and
// crash signals, and the CPU a program waiting for a key uses. Skipped
// where tmux is missing.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>

#include "editeur_runs.h"
#include "convert/cp437.h"
#include "processes.h"
#include "tmux_session.h"

namespace {

using std::chrono::seconds;

class Terminal : public testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  }

  // A pane of that size running editeur in the terminal; the shell notes
  // the program's process id, its exit status and the terminal's modes
  // before and after it.
  void start(int columns, int rows) {
    std::string editeur;
    for (const std::string& a : editeurArguments(work_)) editeur += shellQuote(a) + " ";
    std::string dir = shellQuote(work_.path().string());
    std::string command = "cd " + dir + " && stty -g > modes-before; sh -c 'echo $$ > pid; exec \"$0\" \"$@\"' " +
                          editeur + "--front=terminal; echo $? > status; stty -g > modes-after; sleep 600";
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
    ASSERT_TRUE(same) << "pane:\n" << testing::PrintToString(shown) << "\nheadless:\n" << testing::PrintToString(expected);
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
  expectPaneShows("Bonjour été à l'île, ÇA VA ? ÉTÉ{Enter}où{Up}{Right}{Right}{Right}{Bksp}{F5}{Down}{Right}{C-Left}ç{End}è");
}

TEST_F(Terminal, TooSmallTerminalSaysSoUntilResized) {
  start(60, 20);
  ASSERT_TRUE(eventually(
      [&] {
        auto rows = tmux_->text();
        return std::find(rows.begin(), rows.end(), "The screen needs 80 x 25 characters;") != rows.end();
      },
      seconds(10)));
  // Keys typed meanwhile are not taken: the screen cannot be seen.
  tmux_->sendKeys({"xyz"}, true);
  tmux_->resize(80, 25);
  expectPaneShows("");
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

TEST_F(Terminal, WaitingForAKeyUsesNoCpu) {
  start(80, 25);
  expectPaneShows("");
  std::this_thread::sleep_for(seconds(1));
  long before = cpuTicks(pid_);
  std::this_thread::sleep_for(seconds(2));
  EXPECT_LE(cpuTicks(pid_) - before, 1) << "clock ticks used in 2 s of waiting";
}

}  // namespace
