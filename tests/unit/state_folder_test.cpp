// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The user's state folder, from the environment as the XDG base directory
// rules give it, and made for the user alone.
#include "frontends/host/state_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "support/test_machine.h"

namespace {

// Sets or unsets a variable for one scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StateFolder, ComesFromTheEnvironmentThenTheTemporaryFolder) {
  std::string inTemp = "/var/tmp/almadrin-" + std::to_string(getuid());
  struct Case {
    const char *state, *home;
    std::vector<std::string> folders;
  } cases[] = {
      {"/s", "/h", {"/s/almadrin", inTemp}},
      {nullptr, "/h", {"/h/.local/state/almadrin", inTemp}},
      {"relative", "/h", {"/h/.local/state/almadrin", inTemp}},
      {"", nullptr, {inTemp}},
  };
  ScopedVariable temporary("TMPDIR", "/var/tmp");
  for (const Case& c : cases) {
    ScopedVariable state("XDG_STATE_HOME", c.state), home("HOME", c.home);
    std::vector<std::string> folders;
    for (const auto& f : stateFolders()) folders.push_back(f.string());
    EXPECT_EQ(folders, c.folders) << (c.state ? c.state : "(unset)");
    EXPECT_EQ(stateFolder().string(), c.folders.front());
  }
}

TEST(StateFolder, IsMadeWithItsParentsForTheUserAlone) {
  TempFolder root;
  auto folder = root.path() / "a" / "b" / "almadrin";
  ASSERT_TRUE(makeStateFolder(folder.c_str()));
  struct stat st {};
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(makeStateFolder(folder.c_str()));  // already there
  root.write("file", "x");
  EXPECT_FALSE(makeStateFolder((root.path() / "file").c_str()));
  EXPECT_EQ(errno, ENOTDIR);
  // One that another user made (as in the shared temporary folder).
  auto others = root.path() / "others";
  ASSERT_TRUE(makeStateFolder(others.c_str()));
  ASSERT_EQ(chown(others.c_str(), getuid() + 1, getgid()), 0);
  EXPECT_FALSE(makeStateFolder(others.c_str()));
  EXPECT_EQ(errno, EACCES);
}

}  // namespace
