// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Where a stopped editeur keeps its text, driven as a user meets it: editeur
// in a terminal (a pty of its own) with a word typed, its drive A made
// unable to take the text (a read-only or full tmpfs, the folder removed
// while it runs, every RECUP name taken, a folder the user may not write
// in), then stopped by a signal. The text must be in the state folder, said
// on standard error, announced by the next start and loaded back from the
// drive that start gives the state folder. A text that a file holds as it
// was loaded or saved is not kept again, whatever the way out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "editeur_runs.h"
#include "processes.h"
#include "support/small_disk.h"
#include "tmux_session.h"

namespace fs = std::filesystem;

namespace {

using std::chrono::seconds;
const std::string kTyped = "Bonjour";

// editeur in the terminal on a pty, everything it writes (standard error
// included) gathered in `output`.
struct PtyRun {
  int master = -1;  // before pid: the start sets it
  pid_t pid = -1;
  std::string output;

  PtyRun(std::vector<std::string> args, const std::vector<std::string>& env)
      : pid(startOnPty(std::move(args), env, master)) {}
  ~PtyRun() {
    if (pid > 0) kill(pid, SIGKILL), waitpid(pid, nullptr, 0);
    if (master >= 0) close(master);
  }
  // Reads what it draws until `done` holds.
  template <class F>
  bool readUntil(F done, seconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      pollfd fd{master, POLLIN, 0};
      char bytes[4096];
      ssize_t n = 0;
      if (poll(&fd, 1, 100) > 0 && (n = read(master, bytes, sizeof bytes)) > 0) output.append(bytes, size_t(n));
    }
    return true;
  }
  // The exit status once it ended (128 + N for signal N).
  std::optional<int> status() {
    int raw = 0;
    std::optional<int> status;
    readUntil(
        [&] {
          if (waitpid(pid, &raw, WNOHANG) != pid) return false;
          status = WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : WEXITSTATUS(raw);
          return true;
        },
        seconds(20));
    if (status) pid = -1;
    return status;
  }
};

std::vector<std::string> stateFiles(const fs::path& state) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(state, ec))
    if (e.path().filename().string()[0] != '.') names.push_back(e.path().filename().string());
  return names;
}

// Runs editeur in the terminal with drive A at `driveA` until it has taken
// `keys`, calls `meanwhile`, and stops it with `signal`; gives what it said.
std::string stopAfter(const TempFolder& work, const fs::path& driveA, const std::string& keys, int signal,
                      const std::function<void()>& meanwhile = {}, bool asNobody = false) {
  work.write("keys", keys + "{screen:" + (work.path() / "typed.txt").string() + "}");
  std::vector<std::string> args = {EDITEUR, "--drive=A=" + driveA.string(),
                                   std::string("--data-dir=") + ALMADRIN_DATA_DIR, "--front=terminal",
                                   "--keys=" + (work.path() / "keys").string()};
  if (asNobody) args.insert(args.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  PtyRun run(args, {"XDG_STATE_HOME=" + (work.path() / "state").string()});
  EXPECT_TRUE(run.readUntil([&] { return !work.read("typed.txt").empty(); }, seconds(20))) << run.output;
  if (meanwhile) meanwhile();
  kill(run.pid, signal);
  EXPECT_EQ(run.status(), 128 + signal) << run.output;
  return run.output;
}

// The next start, headless in the working folder: what it says, and the
// text after `keys`.
struct NextStart {
  std::string said, text;
};
NextStart startAgain(const TempFolder& work, const fs::path& driveA, const std::string& keys) {
  work.write("again", keys);
  std::string screen = (work.path() / "again.txt").string();
  int status = -1;
  std::string said = capture({EDITEUR, "--drive=A=" + driveA.string(), std::string("--data-dir=") + ALMADRIN_DATA_DIR,
                              "--front=headless", "--keys=" + (work.path() / "again").string(), "--screen=" + screen},
                             &status, {"XDG_STATE_HOME=" + (work.path() / "state").string()});
  EXPECT_EQ(status, 0) << said;
  return {said, work.read("again.txt")};
}

// F6's first item changes the drive (one Right: B), its third loads the
// first text listed.
constexpr const char* kLoadFromDriveB = "{F6}{Enter}{Right}{Enter}{F6}{Down}{Down}{Enter}{Enter}";

TEST(KeptTextPlaces, WhenDriveACannotTakeTheTextItIsKeptInTheStateFolderAndLoadsBack) {
  struct Case {
    const char* name;
    std::function<fs::path(const TempFolder& work, std::unique_ptr<SmallDisk>& disk)> driveA;
    std::function<void(const fs::path& driveA)> meanwhile;
    bool asNobody = false;
    int signal = SIGTERM;  // SIGSEGV: the rescue after a crash keeps it
  } cases[] = {
      {"read-only",
       [](const TempFolder&, auto& disk) {
         disk = std::make_unique<SmallDisk>(1 << 20, SmallDisk::readOnly);
         return disk->path();
       },
       {},
       false,
       SIGTERM},
      {"full",
       [](const TempFolder&, auto& disk) {
         disk = std::make_unique<SmallDisk>(256 << 10);
         return disk->path();
       },
       [](const fs::path& a) {
         // Filled once the program has read its files.
         int fd = open((a / "FILLER").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
         char block[4096] = {};
         while (write(fd, block, sizeof block) > 0) {
         }
         while (write(fd, block, 1) > 0) {
         }
         close(fd);
       },
       false, SIGTERM},
      {"removed",
       [](const TempFolder& work, auto&) {
         fs::create_directory(work.path() / "a");
         return work.path() / "a";
       },
       [](const fs::path& a) { fs::remove_all(a); }, false, SIGTERM},
      {"every name taken",
       [](const TempFolder& work, auto&) {
         fs::create_directory(work.path() / "a");
         for (int n = 0; n < 1000; ++n)
           std::ofstream(work.path() / "a" / (n ? "RECUP" + std::to_string(n) + ".TXT" : "RECUP.TXT")) << "x";
         return work.path() / "a";
       },
       {},
       false,
       SIGSEGV},
      // The user's own folder cannot be written: the child runs as nobody,
      // since permission bits do not stop root.
      {"not the user's",
       [](const TempFolder& work, auto&) {
         fs::create_directory(work.path() / "a");
         fs::permissions(work.path(), fs::perms::all);
         fs::create_directory(work.path() / "state");
         fs::permissions(work.path() / "state", fs::perms::all);
         return work.path() / "a";
       },
       {},
       true,
       SIGTERM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.asNobody && !fs::exists("/usr/bin/setpriv")) continue;
    TempFolder work;
    std::unique_ptr<SmallDisk> disk;
    fs::path driveA = c.driveA(work, disk);
    ASSERT_TRUE(!disk || disk->mounted()) << "no tmpfs could be mounted (the tests run as root)";
    std::string said = stopAfter(
        work, driveA, kTyped, c.signal,
        [&] {
          if (c.meanwhile) c.meanwhile(driveA);
        },
        c.asNobody);
    fs::path state = work.path() / "state" / "almadrin";
    auto kept = stateFiles(state);
    ASSERT_EQ(kept.size(), 1u) << said;
    EXPECT_EQ(work.read("state/almadrin/" + kept[0]), kTyped);
    EXPECT_NE(said.find("drive A could not take the text"), std::string::npos) << said;
    EXPECT_NE(said.find((state / kept[0]).string()), std::string::npos) << said;

    // The next start, in a folder that works, offers it on drive B.
    TempFolder elsewhere;
    NextStart next = startAgain(work, elsewhere.path(), kLoadFromDriveB);
    EXPECT_NE(next.said.find("RECUP-~1.TXT holds a text kept when the program was stopped (drive B"), std::string::npos)
        << next.said;
    EXPECT_NE(next.text.find(kTyped), std::string::npos) << next.text;
    // Loaded: the start after says nothing more of it.
    EXPECT_EQ(startAgain(work, elsewhere.path(), "").said.find("RECUP"), std::string::npos);
  }
}

// The start-up notice of a text kept in the state folder, on the last row
// of a terminal that has one to spare, as the other notices are shown: the
// usual 80x24, whose labelled bar leaves one, and a large one.
TEST(KeptTextPlaces, TheTerminalShowsWhereAKeptTextWaits) {
  if (!onPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  for (auto size : {std::pair{80, 24}, std::pair{100, 27}}) {
    const int columns = size.first, rows = size.second;
    SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
    TempFolder work, a;
    fs::create_directories(work.path() / "state" / "almadrin");
    work.write("state/almadrin/RECUP-20270102-235304.TXT", kTyped);
    std::string command =
        "cd " + shellQuote(a.path().string()) + " && XDG_STATE_HOME=" + shellQuote((work.path() / "state").string()) +
        " " + shellQuote(EDITEUR) + " --data-dir=" + shellQuote(ALMADRIN_DATA_DIR) + " --front=terminal; sleep 600";
    TmuxSession tmux(command, columns, rows);
    ASSERT_TRUE(tmux.started());
    std::string last;
    EXPECT_TRUE(eventually(
        [&] {
          auto shown = tmux.text();
          last = int(shown.size()) == rows ? shown[size_t(rows - 1)] : "";
          return last.find("RECUP-~1.TXT holds a text kept when the program was stopped") != std::string::npos;
        },
        seconds(20)))
        << last;
  }
}

// Started in the state folder itself, the program names each text it
// keeps once, as drive A's.
TEST(KeptTextPlaces, TheStateFolderAsDriveANamesItsTextsOnce) {
  TempFolder work;
  fs::path state = work.path() / "state" / "almadrin";
  fs::create_directories(state);
  work.write("state/almadrin/RECUP-20270102-235304.TXT", kTyped);
  std::string said = startAgain(work, state, "").said;
  size_t first = said.find("RECUP-20270102-235304.TXT");
  ASSERT_NE(first, std::string::npos) << said;
  EXPECT_EQ(said.find("RECUP-20270102-235304.TXT", first + 1), std::string::npos) << said;
  EXPECT_NE(said.find("(drive A;"), std::string::npos) << said;
}

// Loaded or saved and not changed since: nothing is kept, neither at a
// stop signal nor at a crash, which the rescue handles; a change is kept,
// and so is a text whose file another program removed or changed meanwhile.
TEST(KeptTextPlaces, ATextAFileHoldsIsNotKeptAgain) {
  const std::string load = "{F6}{Down}{Down}{Enter}{Enter}";
  const std::string save = "{F6}{Down}{Down}{Down}{Enter}COPIE{Enter}";
  using Meanwhile = std::function<void(const fs::path& a)>;
  const Meanwhile removed = [](const fs::path& a) { fs::remove(a / "LETTRE.TXT"); };
  const Meanwhile changed = [](const fs::path& a) { std::ofstream(a / "LETTRE.TXT") << "Bonsoir"; };
  const Meanwhile copyRemoved = [](const fs::path& a) { fs::remove(a / "COPIE.TXT"); };
  struct Case {
    std::string keys;
    int signal;
    bool kept;
    Meanwhile meanwhile;
  } cases[] = {
      {load, SIGTERM, false, nullptr},
      {load, SIGSEGV, false, nullptr},
      {kTyped + save, SIGTERM, false, nullptr},
      {kTyped + save, SIGSEGV, false, nullptr},
      {load + "!", SIGSEGV, true, nullptr},
      {kTyped + save + "!", SIGTERM, true, nullptr},
      {load, SIGTERM, true, removed},
      {load, SIGSEGV, true, changed},
      {kTyped + save, SIGTERM, true, copyRemoved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys + " " + strsignal(c.signal) + (c.meanwhile ? " and the file gone or changed" : ""));
    TempFolder work, a;
    a.write("LETTRE.TXT", kTyped);
    std::string said = stopAfter(work, a.path(), c.keys, c.signal, [&] {
      if (c.meanwhile) c.meanwhile(a.path());
    });
    EXPECT_EQ(fs::exists(a.path() / "RECUP.TXT"), c.kept) << said;
    EXPECT_TRUE(stateFiles(work.path() / "state" / "almadrin").empty());
    EXPECT_EQ(said.find("the text was kept") != std::string::npos, c.kept) << said;
  }
}

// RECUP names on drive A in other cases (recup.txt, Recup1.TXT) are taken,
// at a crash as at a stop signal: the text goes to the first name drive A
// does not show, beside them. A name the program frees while it runs (the
// files menu's delete) is free again for the rescue too.
TEST(KeptTextPlaces, RecoveryNamesAreTakenInAnyCase) {
  const std::string remove = "{F6}{Down}{Down}{Down}{Down}{Enter}{Enter}O";
  struct Case {
    std::vector<std::string> there;
    std::string keys;
    int signal;
    std::vector<std::string> after;  // drive A's names, sorted
  } cases[] = {
      {{"recup.txt", "Recup1.TXT"}, kTyped, SIGSEGV, {"RECUP2.TXT", "Recup1.TXT", "recup.txt"}},
      {{"recup.txt", "Recup1.TXT"}, kTyped, SIGTERM, {"RECUP2.TXT", "Recup1.TXT", "recup.txt"}},
      {{"recup.txt"}, remove + kTyped, SIGSEGV, {"RECUP.TXT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys + " " + strsignal(c.signal));
    TempFolder work, a;
    for (const std::string& name : c.there) a.write(name, "x");
    std::string said = stopAfter(work, a.path(), c.keys, c.signal);
    std::vector<std::string> after = stateFiles(a.path());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, c.after) << said;
    EXPECT_EQ(a.read(c.after[0]), kTyped) << said;
    EXPECT_NE(said.find("the text was kept in " + c.after[0] + " on drive A"), std::string::npos) << said;
  }
}

}  // namespace
