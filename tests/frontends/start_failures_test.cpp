// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The host's own failures at start, met as a user meets them: editeur
// started from a folder that no longer exists, with a data folder that
// cannot be read or is no folder, or with a drive A that is no folder. Each
// ends with a message naming the cause and its status, never with an abort.
#include <gtest/gtest.h>

#include <filesystem>

#include "processes.h"
#include "support/test_machine.h"

namespace fs = std::filesystem;

namespace {

TEST(StartFailures, EachEndsWithItsCauseAndStatus) {
  TempFolder root;
  fs::permissions(root.path(), fs::perms::all);
  root.write("file", "not a folder");
  fs::create_directory(root.path() / "private");
  fs::permissions(root.path() / "private", fs::perms::owner_all);
  const std::string data = std::string("--data-dir=") + ALMADRIN_DATA_DIR;
  const std::string nobody = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups ";
  struct Case {
    const char* name;
    std::string shell;  // run from root's folder, editeur as "$E"
    int status;
    const char* said;
  } cases[] = {
      {"working folder gone", "mkdir gone && cd gone && rmdir ../gone && exec \"$E\" --front=headless --keys=/dev/null",
       2,
       "editeur: the working folder cannot be used (No such file or directory): start the program in a folder that "
       "exists\n"},
      {"data folder unreadable", "exec " + nobody + "\"$E\" --front=headless --keys=/dev/null --data-dir=private", 2,
       "editeur: the data folder private cannot be read (Permission denied)\n"},
      {"data folder a file", "exec \"$E\" --front=headless --keys=/dev/null --data-dir=file", 2,
       "editeur: the data folder file is no folder\n"},
      {"drive A a file", "exec \"$E\" --front=headless --keys=/dev/null --drive=A=file " + data, 3,
       "headless run stopped: the disk-error box came back 50 times in a row (a drive folder missing, or the printer "
       "not ready)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int status = -1;
    std::string said = capture({"/bin/sh", "-c", "cd " + shellQuote(root.path().string()) + " && " + c.shell}, &status,
                               {std::string("E=") + EDITEUR});
    EXPECT_EQ(status, c.status) << said;
    EXPECT_EQ(said, c.said);
  }
}

}  // namespace
