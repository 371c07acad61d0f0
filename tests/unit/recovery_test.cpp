// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The host's recovery file: after a closed window, a lost display or a
// signal the main text is kept in a new RECUP file on drive A, or in the
// user's state folder when drive A cannot take it, and loads back from
// there as a file of a drive; other stops, and a text that a file holds as
// it was loaded or saved, keep nothing.
#include "frontends/host/recovery.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/small_disk.h"
#include "support/test_machine.h"
#include "text/text_buffer.h"

namespace fs = std::filesystem;

namespace {

const std::vector<fs::path> kNoFallback;

std::string recover(EditorRun& run, ExitReason reason, const std::vector<fs::path>& fallbacks = kNoFallback) {
  return recoverText(run.machine(), edition102(), HostExit{reason, 0}, fallbacks).value_or("");
}

// The files of a folder, by name.
std::vector<std::string> names(const fs::path& folder) {
  std::vector<std::string> found;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) found.push_back(e.path().filename().string());
  std::sort(found.begin(), found.end());
  return found;
}

// The F6 menu's first item changes the drive (to B with one Right), its
// third loads the first text listed.
constexpr const char* kLoadFromDriveB = "{F6}{Enter}{Right}{Enter}{F6}{Down}{Down}{Enter}{Enter}";
constexpr const char* kLoadFromDriveA = "{F6}{Down}{Down}{Enter}{Enter}";
constexpr const char* kSave = "{F6}{Down}{Down}{Down}{Enter}NOUVEAU{Enter}";

TEST(Recovery, AClosedWindowOrASignalKeepsTheTextInANewFile) {
  EditorRun run("AB{Enter}CD");
  std::string report = recover(run, ExitReason::windowClosed);
  EXPECT_EQ(run.driveA().read("RECUP.TXT"), "AB\rCD");
  EXPECT_NE(report.find("RECUP.TXT"), std::string::npos) << report;
  EXPECT_NE(report.find(run.driveA().path().string()), std::string::npos) << report;

  run.driveA().write("recup1.txt", "older");
  recover(run, ExitReason::signal);
  EXPECT_EQ(run.driveA().read("recup1.txt"), "older");
  EXPECT_EQ(run.driveA().read("RECUP2.TXT"), "AB\rCD");
  recover(run, ExitReason::displayLost);
  EXPECT_EQ(run.driveA().read("RECUP3.TXT"), "AB\rCD");
}

TEST(Recovery, OtherStopsAndEmptyTextsKeepNothing) {
  EditorRun typed("text");
  for (ExitReason reason : {ExitReason::scriptEnd, ExitReason::programExit}) EXPECT_EQ(recover(typed, reason), "");
  EditorRun empty("");
  EXPECT_EQ(recover(empty, ExitReason::windowClosed), "");
  for (EditorRun* run : {&typed, &empty}) EXPECT_TRUE(fs::is_empty(run->driveA().path()));
}

TEST(Recovery, TheMainTextIsTakenFromItsParkedCopyWhileAnotherTextIsOpen) {
  EditorRun run("main");
  Context& c = run.c();
  saveDocument(c);  // as the outline editor does before opening an entry
  TextBufferRef doc = c.doc();
  doc.setStart(c.mem.outlineArea);
  doc.setEnd(Pos(c.mem.outlineArea + 1));
  recover(run, ExitReason::windowClosed);
  EXPECT_EQ(run.driveA().read("RECUP.TXT"), "main");
}

// Each way drive A can fail to take the text: the text goes to the state
// folder, the report says where and why, and a later run loads it from
// there as drive B.
TEST(Recovery, WhenDriveACannotTakeTheTextTheStateFolderDoes) {
  struct Case {
    const char* name;
    std::function<fs::path(TempFolder& work, std::unique_ptr<SmallDisk>& disk)> driveA;
    const char* why;
    bool removed = false;  // while the program runs
  } cases[] = {
      {"removed",
       [](TempFolder& work, auto&) {
         fs::create_directory(work.path() / "a");
         return work.path() / "a";
       },
       "No such file or directory", true},
      {"every name taken",
       [](TempFolder& work, auto&) {
         fs::create_directory(work.path() / "a");
         for (int n = 0; n < 1000; ++n)
           std::ofstream(work.path() / "a" / (n ? "RECUP" + std::to_string(n) + ".TXT" : "recup.txt")) << "x";
         return work.path() / "a";
       },
       "RECUP.TXT to RECUP999.TXT are all taken"},
      {"read-only",
       [](TempFolder&, auto& disk) {
         disk = std::make_unique<SmallDisk>(1 << 20, SmallDisk::readOnly);
         return disk->path();
       },
       "Read-only file system"},
      {"full",
       [](TempFolder&, auto& disk) {
         disk = std::make_unique<SmallDisk>(64 << 10);
         disk->fill();
         return disk->path();
       },
       "No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder work;
    std::unique_ptr<SmallDisk> disk;
    fs::path driveA = c.driveA(work, disk);
    if (disk && !disk->mounted()) {
      ADD_FAILURE() << "no tmpfs could be mounted (tests run as root)";
      continue;
    }
    fs::path state = work.path() / "state" / "almadrin";
    RunOptions options;
    options.setup = [&](Machine& m) { m.dos.mapDrive('A', driveA); };
    EditorRun run(std::string(40, 'x') + "{Enter}gardé", options);
    if (c.removed) fs::remove_all(driveA);
    std::string report = recover(run, ExitReason::signal, {state});
    auto kept = names(state);
    ASSERT_EQ(kept.size(), 1u) << report;
    EXPECT_TRUE(kept[0].rfind("RECUP-", 0) == 0 && kept[0].size() == 25) << kept[0];
    EXPECT_NE(report.find(c.why), std::string::npos) << report;
    EXPECT_NE(report.find((state / kept[0]).string()), std::string::npos) << report;

    RunOptions fromState;
    fromState.setup = [&](Machine& m) { m.dos.mapDrive('B', state); };
    EditorRun back(kLoadFromDriveB, fromState);
    EXPECT_EQ(back.text(), std::string(40, 'x') + "\rgard\x82\r");
  }
}

TEST(Recovery, ATextKeptNowhereIsSaidWithTheReasons) {
  TempFolder work;
  work.write("file", "not a folder");
  EditorRun run("texte");
  fs::remove_all(run.driveA().path());
  EXPECT_EQ(recover(run, ExitReason::signal, {work.path() / "file" / "almadrin"}),
            "editeur: the text could not be kept: drive A: No such file or directory; nor could the state folder: "
            "Not a directory");
}

// The user's state folder first, the temporary folder's next.
TEST(Recovery, TheNextStateFolderTakesTheTextWhenTheFirstCannot) {
  TempFolder work;
  work.write("file", "not a folder");
  EditorRun run("texte");
  fs::remove_all(run.driveA().path());
  std::string report = recover(run, ExitReason::signal, {work.path() / "file" / "almadrin", work.path() / "tmp"});
  auto kept = names(work.path() / "tmp");
  ASSERT_EQ(kept.size(), 1u) << report;
  EXPECT_EQ(work.read("tmp/" + kept[0]), "texte");
  EXPECT_NE(report.find((work.path() / "tmp" / kept[0]).string()), std::string::npos) << report;
}

// A text that a file of a drive holds exactly as it was last loaded whole
// or saved is not lost; any change, or a merge, makes it a text to keep.
TEST(Recovery, OnlyATextThatNoFileHoldsIsKept) {
  struct Case {
    std::string keys;
    bool kept;
  } cases[] = {
      {kLoadFromDriveA, false},
      {"{F6}{Down}{Down}{Enter}{Enter}!", true},
      {"nouveau" + std::string(kSave), false},
      {"nouveau" + std::string(kSave) + "{Left}", false},
      {"nouveau" + std::string(kSave) + "!", true},
      {std::string(kLoadFromDriveA) + kLoadFromDriveA + "N", true},  // merged: twice the text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    RunOptions options;
    options.setup = [](Machine& m) { std::ofstream(*m.dos.driveFolder('A') / "LETTRE.TXT") << "lettre"; };
    EditorRun run(c.keys, options);
    recover(run, ExitReason::windowClosed);
    EXPECT_EQ(fs::exists(run.driveA().path() / "RECUP.TXT"), c.kept) << run.text();
  }
}

}  // namespace
