// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Host files that are not what a program expects: a folder, a device that
// never ends, a pipe or a device as the output, a symbolic link, writers
// replacing one file at once. The shared reader and writer, then every
// tool and the key script given such a path, and what a key script that
// goes wrong writes on standard error.
#include "frontends/host/host_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

#include "frontends/headless/script_keyboard.h"
#include "frontends/host/key_script.h"
#include "platform/machine.h"
#include "platform/rom_font.h"
#include "support/test_machine.h"

namespace fs = std::filesystem;

namespace {

struct ToolRun {
  int code;
  std::string errors;
};

ToolRun runTool(const std::string& command, const TempFolder& dir) {
  fs::path errors = dir.path() / "stderr.txt";
  int status = std::system(
      ("cd " + dir.path().string() + " && " + command + " </dev/null >/dev/null 2>" + errors.string()).c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(errors)};
}

// The names a folder holds, sorted.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(HostFiles, ReadingKeepsWithinTheLimitAndRefusesFolders) {
  TempFolder dir;
  dir.write("FOUR", "abcd");
  fs::create_directory(dir.path() / "FOLDER");
  struct Case {
    fs::path path;
    size_t limit;
    bool read;
    const char* error;
  };
  const Case cases[] = {
      {dir.path() / "FOUR", 4, true, ""},
      {dir.path() / "FOUR", 3, false, "is longer than 3 bytes"},
      {dir.path() / "FOLDER", 100, false, "is a folder"},
      {dir.path() / "MISSING", 100, false, "cannot read"},
      {"/dev/zero", 1 << 16, false, "is longer than 65536 bytes"},
  };
  for (const auto& c : cases) {
    std::string error;
    auto bytes = readHostFile(c.path, c.limit, &error);
    EXPECT_EQ(bool(bytes), c.read) << c.path;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.path << ": " << error;
  }
}

TEST(HostFiles, WritingIntoAPipeKeepsThePipe) {
  TempFolder dir;
  fs::path pipe = dir.path() / "OUT.pbm";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Held open for reading and writing, so that the writer does not wait.
  int reader = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::string error;
  EXPECT_TRUE(writeHostFileAtomically(pipe, {'P', '4'}, error)) << error;
  char got[2] = {};
  EXPECT_EQ(::read(reader, got, 2), 2);
  ::close(reader);
  EXPECT_EQ(std::string(got, 2), "P4");
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1) << "no temporary left beside it";
}

// A file's new version replaces the file a symbolic link leads to, with its
// permissions; the link stays a link, and nothing temporary is left. A
// 255-byte name takes its new version as well.
TEST(HostFiles, WritingThroughALinkReplacesTheFileItLeadsTo) {
  TempFolder dir;
  fs::create_directory(dir.path() / "kept");
  dir.write("kept/REGLAGE.VAR", "old");
  fs::permissions(dir.path() / "kept/REGLAGE.VAR", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("kept/REGLAGE.VAR", dir.path() / "REGLAGE.VAR");
  std::string error;
  ASSERT_TRUE(writeHostFileAtomically(dir.path() / "REGLAGE.VAR", {'n', 'e', 'w'}, error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir.path() / "REGLAGE.VAR"));
  EXPECT_EQ(dir.read("kept/REGLAGE.VAR"), "new");
  EXPECT_EQ(fs::status(dir.path() / "kept/REGLAGE.VAR").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"REGLAGE.VAR", "kept"}));
  EXPECT_EQ(namesIn(dir.path() / "kept"), std::vector<std::string>{"REGLAGE.VAR"});
  // With a backup, the backup is a copy beside the file replaced.
  std::string notice;
  ASSERT_TRUE(replaceHostFile(dir.path() / "REGLAGE.VAR", {'2'}, true, notice, error)) << error;
  EXPECT_EQ(dir.read("kept/REGLAGE.VAR"), "2");
  EXPECT_FALSE(fs::is_symlink(dir.path() / "kept/.REGLAGE.VAR.bak"));
  EXPECT_EQ(dir.read("kept/.REGLAGE.VAR.bak"), "new");
  EXPECT_NE(notice.find("kept in " + (dir.path() / "kept/.REGLAGE.VAR.bak").string()), std::string::npos) << notice;
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"REGLAGE.VAR", "kept"}));
  // The tools' command lines write so.
  dir.write("in.txt", "\xC3\xA9t\xC3\xA9\n");
  dir.write("kept/OUT.TXT", "old");
  fs::create_symlink("kept/OUT.TXT", dir.path() / "out.txt");
  ToolRun run = runTool(std::string(ALMADRIN_CONVERT) + " --to=dos in.txt out.txt", dir);
  EXPECT_EQ(run.code, 0) << run.errors;
  EXPECT_TRUE(fs::is_symlink(dir.path() / "out.txt"));
  EXPECT_EQ(dir.read("kept/OUT.TXT"), "\x82t\x82");
  fs::remove(dir.path() / "in.txt");
  fs::remove(dir.path() / "out.txt");
  fs::remove(dir.path() / "stderr.txt");

  std::string longName(251, 'g');
  longName += ".TAB";
  dir.write(longName, "old");
  ASSERT_TRUE(writeHostFileAtomically(dir.path() / longName, {'n', 'e', 'w'}, error)) << error;
  EXPECT_EQ(dir.read(longName), "new");
  EXPECT_EQ(namesIn(dir.path()).size(), 3u);
}

// Four writers replacing one file 300 times each: every write succeeds, the
// file is always one writer's whole version, and no temporary name is left.
TEST(HostFiles, WritersAtOnceEachLeaveAWholeFile) {
  TempFolder dir;
  fs::path file = dir.path() / "GLYPHES.TAB";
  std::atomic<int> failures{0};
  std::vector<std::thread> writers;
  for (char letter : {'a', 'b', 'c', 'd'})
    writers.emplace_back([&, letter] {
      std::vector<uint8_t> bytes(20000, uint8_t(letter));
      for (int i = 0; i < 300; ++i) {
        std::string error;
        if (!writeHostFileAtomically(file, bytes, error)) ++failures;
      }
    });
  for (auto& w : writers) w.join();
  EXPECT_EQ(failures, 0);
  std::string last = dir.read("GLYPHES.TAB");
  ASSERT_EQ(last.size(), 20000u);
  EXPECT_EQ(last, std::string(20000, last[0]));
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"GLYPHES.TAB"});
}

TEST(HostFiles, WritingOverAFolderIsRefusedAndLeavesIt) {
  TempFolder dir;
  fs::create_directory(dir.path() / "OUT.pdf");
  dir.write("OUT.pdf/KEPT", "x");
  std::string error;
  EXPECT_FALSE(writeHostFileAtomically(dir.path() / "OUT.pdf", {'%'}, error));
  EXPECT_NE(error.find("folder"), std::string::npos) << error;
  EXPECT_EQ(dir.read("OUT.pdf/KEPT"), "x");
}

TEST(HostFiles, ToolsSayWhyAFolderOrAnEndlessDeviceCannotBeRead) {
  TempFolder dir;
  fs::create_directory(dir.path() / "FOLDER");
  // almadrin-convert takes a folder as a whole folder of texts.
  const std::pair<std::string, bool> tools[] = {
      {std::string(ALMADRIN_PRINT) + " INPUT out.pdf", true},
      {std::string(ALMADRIN_CONVERT) + " --to=utf8 INPUT out.txt", false},
      {std::string(REGLO) + " --show INPUT", true},
      {std::string(GLYPHOR) + " --from=INPUT", true},
  };
  const std::pair<const char*, const char*> inputs[] = {{"FOLDER", "is a folder"}, {"/dev/zero", "is longer than"}};
  for (const auto& [tool, readsFolders] : tools) {
    for (const auto& [input, why] : inputs) {
      if (!readsFolders && std::string(input) == "FOLDER") continue;
      std::string command = tool;
      command.replace(command.find("INPUT"), 5, input);
      ToolRun run = runTool(command, dir);
      EXPECT_EQ(run.code, 1) << command << "\n" << run.errors;
      EXPECT_NE(run.errors.find(why), std::string::npos) << command << "\n" << run.errors;
    }
  }
  EXPECT_FALSE(fs::exists(dir.path() / "out.pdf"));
  EXPECT_FALSE(fs::exists(dir.path() / "out.txt"));
}

TEST(HostFiles, AKeyScriptThatIsAFolderOrEndlessIsRefused) {
  TempFolder dir;
  for (const std::string& path : {dir.path().string(), std::string("/dev/zero")}) {
    HostOptions options;
    options.keysPath = path;
    KeyScript script;
    std::string error;
    EXPECT_FALSE(loadKeyScript(options, script, error)) << path;
    EXPECT_NE(error.find("cannot read the key script"), std::string::npos) << error;
  }
}

TEST(HostFiles, ACaptureThatCannotBeWrittenIsSaid) {
  for (const char* capture : {"{screen:/nonexistent/s.txt}", "{shot:/nonexistent/s.png}"}) {
    ScriptKeyboard keys(KeyScript(std::string(capture) + "a"), kRomFont);
    Machine machine(keys);
    keys.attach(machine);
    testing::internal::CaptureStderr();
    Keystroke key;
    EXPECT_TRUE(keys.next(key));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write /nonexistent/s."), std::string::npos)
        << capture;
  }
}

TEST(HostFiles, AnUnknownKeyNameIsShownWithoutItsControlBytes) {
  const std::pair<std::string, std::string> cases[] = {
      {std::string("{a\0b}", 5), "{a\\x00b}"},
      {"{\x1b[2J}", "{\\x1b[2J}"},
      {"{Entr\x7f}", "{Entr\\x7f}"},
  };
  for (const auto& [script, shown] : cases) {
    std::string error = parseKeyScript(script).error;
    EXPECT_NE(error.find("unknown key name " + shown), std::string::npos) << error;
  }
}
