// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Every way a session can be cut off keeps the text typed: the tmux
// session killed, the terminal's pty closed, two hang-ups in a row, the
// window's client killed (xkill) or its window destroyed; each repeated 20
// times, the text must be in RECUP.TXT every time, and the exit status says
// why (128 + the signal, 129 for a terminal or display that went away).
// Every other stop signal, and a crash, keep it too and put the terminal
// back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "editeur_runs.h"
#include "processes.h"
#include "tmux_session.h"
#include "x_session.h"

namespace {

using std::chrono::seconds;
constexpr int kRepeats = 20;
const std::string kTyped = "Bonjour";

// The key script: the text, then a capture that tells the test it is typed.
std::string typedKeys(const TempFolder& work) {
  work.write("keys", kTyped + "{screen:" + (work.path() / "typed.txt").string() + "}");
  return "--keys=" + (work.path() / "keys").string();
}

bool kept(const TempFolder& work) { return work.read("RECUP.TXT") == kTyped; }

bool gone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

// editeur in the terminal of a tmux pane, whose shell notes its process id
// and exit status and the terminal's modes before and after it.
struct TmuxRun {
  TempFolder work;
  std::unique_ptr<TmuxSession> tmux;
  pid_t pid = 0;

  bool start() {
    std::string editeur;
    for (const std::string& a : editeurArguments(work)) editeur += shellQuote(a) + " ";
    editeur += shellQuote(typedKeys(work));
    std::string command = "cd " + shellQuote(work.path().string()) +
                          " && stty -g > modes-before; sh -c 'echo $$ > pid; exec \"$0\" \"$@\"' " + editeur +
                          " --front=terminal; echo $? > status; stty -g > modes-after; sleep 600";
    tmux = std::make_unique<TmuxSession>(command, 80, 25);
    if (!tmux->started() || !eventually([&] { return !work.read("pid").empty(); }, seconds(10))) return false;
    pid = std::stoi(work.read("pid"));
    return eventually([&] { return !work.read("typed.txt").empty(); }, seconds(20));
  }
  std::string status() {
    eventually([&] { return !work.read("status").empty(); }, seconds(20));
    return work.read("status");
  }
};

class WaysOut : public testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  }
};

TEST_F(WaysOut, KillingTheTmuxSessionKeepsTheText) {
  int keptRuns = 0;
  for (int i = 0; i < kRepeats; ++i) {
    TmuxRun run;
    ASSERT_TRUE(run.start()) << "run " << i;
    run.tmux->killSession();
    EXPECT_TRUE(eventually([&] { return gone(run.pid); }, seconds(20))) << "run " << i;
    keptRuns += eventually([&] { return kept(run.work); }, seconds(5));
  }
  EXPECT_EQ(keptRuns, kRepeats);
}

TEST_F(WaysOut, TwoHangUpsAMillisecondApartKeepTheText) {
  int keptRuns = 0;
  for (int i = 0; i < kRepeats; ++i) {
    TmuxRun run;
    ASSERT_TRUE(run.start()) << "run " << i;
    kill(run.pid, SIGHUP);
    usleep(1000);
    kill(run.pid, SIGHUP);
    EXPECT_EQ(run.status(), "129\n") << "run " << i;
    keptRuns += kept(run.work);
  }
  EXPECT_EQ(keptRuns, kRepeats);
}

// Each signal that ends a process by default, and a crash.
TEST_F(WaysOut, EveryStopSignalAndACrashKeepTheTextAndPutTheTerminalBack) {
  for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM, SIGXCPU, SIGXFSZ, SIGVTALRM,
                  SIGPROF, SIGSEGV, SIGABRT}) {
    SCOPED_TRACE(strsignal(sig));
    TmuxRun run;
    ASSERT_TRUE(run.start());
    kill(run.pid, sig);
    EXPECT_EQ(run.status(), std::to_string(128 + sig) + "\n");
    EXPECT_TRUE(kept(run.work));
    ASSERT_TRUE(eventually([&] { return !run.work.read("modes-after").empty(); }, seconds(5)));
    EXPECT_EQ(run.work.read("modes-after"), run.work.read("modes-before")) << "terminal modes";
    for (const std::string& row : run.tmux->text()) EXPECT_EQ(row.find("═"), std::string::npos) << row;
  }
}

// editeur on a pty of its own, as its session's controlling terminal; the
// test reads what it draws, so that it never blocks on a full pty.
TEST_F(WaysOut, ClosingThePtyKeepsTheText) {
  int keptRuns = 0;
  for (int i = 0; i < kRepeats; ++i) {
    TempFolder work;
    std::vector<std::string> args = editeurArguments(work);
    args.push_back(typedKeys(work));
    args.push_back("--front=terminal");
    int master = -1;
    pid_t pid = startOnPty(args, {}, master);
    ASSERT_GE(pid, 0);
    auto end = std::chrono::steady_clock::now() + seconds(20);
    while (work.read("typed.txt").empty() && std::chrono::steady_clock::now() < end) {
      pollfd fd{master, POLLIN, 0};
      char drain[4096];
      if (poll(&fd, 1, 100) > 0 && read(master, drain, sizeof drain) <= 0) break;
    }
    EXPECT_FALSE(work.read("typed.txt").empty()) << "run " << i;
    close(master);
    int raw = 0;
    bool ended = eventually([&] { return waitpid(pid, &raw, WNOHANG) == pid; }, seconds(20));
    if (!ended) kill(pid, SIGKILL), waitpid(pid, &raw, 0);
    EXPECT_TRUE(ended && WIFEXITED(raw) && WEXITSTATUS(raw) == 129) << "run " << i << " status " << raw;
    keptRuns += kept(work);
  }
  EXPECT_EQ(keptRuns, kRepeats);
}

class WaysOutOfTheWindow : public testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    x_ = std::make_unique<XSession>(1024, 768);
    ASSERT_TRUE(x_->started()) << "Xvfb did not start";
  }

  // Runs editeur in a window until the text is typed, cuts it off with
  // `cut`, and tells whether it ended with status 129 keeping the text.
  template <class Cut>
  bool cutOff(Cut cut) {
    TempFolder work;
    std::vector<std::string> args = editeurArguments(work);
    args.insert(args.end(), {"--front=sdl", "--scale=1", typedKeys(work)});
    ChildProcess editeur(args, {"SDL_AUDIODRIVER=dummy", "DISPLAY=" + x_->name()});
    std::optional<unsigned long> window;
    bool typed = eventually([&] { return !work.read("typed.txt").empty() && (window = x_->findWindow("editeur")); },
                            seconds(20));
    EXPECT_TRUE(typed);
    if (!typed) return false;
    cut(*window);
    std::optional<int> status = editeur.wait(seconds(20));
    EXPECT_EQ(status, 129);
    return status == 129 && kept(work);
  }

  std::unique_ptr<XSession> x_;
};

TEST_F(WaysOutOfTheWindow, XkillKeepsTheText) {
  if (!onPath("xkill")) GTEST_SKIP() << "xkill is not installed";
  int keptRuns = 0;
  for (int i = 0; i < kRepeats; ++i)
    keptRuns += cutOff([&](unsigned long window) {
      capture({"xkill", "-display", x_->name(), "-id", std::to_string(window)});
    });
  EXPECT_EQ(keptRuns, kRepeats);
}

TEST_F(WaysOutOfTheWindow, DestroyingTheWindowKeepsTheText) {
  int keptRuns = 0;
  for (int i = 0; i < kRepeats; ++i) keptRuns += cutOff([&](unsigned long window) { x_->destroy(window); });
  EXPECT_EQ(keptRuns, kRepeats);
}

}  // namespace
