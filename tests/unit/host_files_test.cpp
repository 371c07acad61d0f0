// Host files that are not what a program expects: a folder, a device that
// never ends, a pipe or a device as the output. The shared reader and
// writer, then every tool and the key script given such a path, and what a
// key script that goes wrong writes on standard error.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "frontends/headless/script_keyboard.h"
#include "frontends/host/host_files.h"
#include "frontends/host/key_script.h"
#include "platform/machine.h"
#include "platform/rom_font.h"
#include "support/test_machine.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct ToolRun {
  int code;
  std::string errors;
};

ToolRun runTool(const std::string& command, const TempFolder& dir) {
  fs::path errors = dir.path() / "stderr.txt";
  int status = std::system(("cd " + dir.path().string() + " && " + command + " </dev/null >/dev/null 2>" +
                            errors.string()).c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(errors)};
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
  const std::pair<const char*, const char*> inputs[] = {{"FOLDER", "is a folder"},
                                                        {"/dev/zero", "is longer than"}};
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
