// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Files dropped on the window: which host files are handed to the editor,
// under which DOS name and drive, and what the user is told of the others.
#include "frontends/host/dropped_files.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace fs = std::filesystem;

namespace {

class DroppedFiles : public testing::Test {
 protected:
  DroppedFiles() {
    machine_.dos.mapDrive('A', driveA_.path());
    machine_.dos.mapDrive('C', driveC_.path());
    machine_.droppedFile.accepted = true;
    driveA_.write("lettre.txt", "A");
    driveA_.write("M\xC3\xA9moire.txt", "M");
    driveA_.write("notes.md", "N");
    driveA_.write("Notes", "N");
    driveA_.write(".cache.txt", "C");
    fs::create_directory(driveA_.path() / "dossier.txt");
    driveC_.write("NOTES.TXT", "N");
    other_.write("Lettre \xC3\xA0 Marie.txt", "L");
  }

  // Drops the file; what was handed over ("" for nothing) and what was said.
  std::pair<std::string, std::string> drop(const fs::path& file) {
    std::string said;
    bool handed = dropHostFile(machine_, file, [&](const std::string& line) { said += line + "\n"; });
    std::string name = machine_.droppedFile.take();
    EXPECT_EQ(handed, !name.empty()) << file;
    return {name, said};
  }

  ScriptKeyboard keys_{KeyScript{}, nullptr};
  Machine machine_{keys_};
  TempFolder driveA_, driveC_, other_;
};

TEST_F(DroppedFiles, TextsAreHandedUnderTheirDosNames) {
  struct {
    fs::path file;
    std::string name;
  } cases[] = {
      {"lettre.txt", "A:LETTRE"}, {"M\xC3\xA9moire.txt", "A:M\x90MOIRE"},  // É in code page 437
  };
  for (const auto& c : cases) {
    auto [name, said] = drop(driveA_.path() / c.file);
    EXPECT_EQ(name, c.name) << c.file;
    EXPECT_EQ(said, "") << c.file;
  }
  EXPECT_EQ(drop(driveC_.path() / "NOTES.TXT").first, "C:NOTES");
}

// A text that is not in the programs' format loads converted (the
// scenarios editeur/files/dropped_*_loads_converted show it); the user is
// told what it was read as, and whether that is a guess.
TEST_F(DroppedFiles, ATextOfAnotherFormatIsSaidToLoadConverted) {
  struct {
    std::string bytes;
    std::string said;
  } cases[] = {
      {"Ch\x8Are Marie,\rA bient\x93t", ""},  // code page 437 with CRs: byte for byte
      {"Ch\xC3\xA8re Marie,\n", "read as UTF-8 and loaded in the programs' format"},
      {"Ch\xE8re Marie,\r\nA bient\xF4t, l'\xE9t\xE9\r\n", "read as WINDOWS-1252 (a guess) and loaded"},
  };
  for (const auto& c : cases) {
    driveA_.write("lettre.txt", c.bytes);
    auto [name, said] = drop(driveA_.path() / "lettre.txt");
    EXPECT_EQ(name, "A:LETTRE") << c.bytes;
    if (c.said.empty())
      EXPECT_EQ(said, "") << c.bytes;
    else
      EXPECT_NE(said.find("lettre.txt' " + c.said), std::string::npos) << said;
  }
}

// Its folder, no drive yet, becomes the first free one, B, for the run; a
// long host name comes as its short name.
TEST_F(DroppedFiles, AFolderOutsideTheDrivesBecomesTheFirstFreeDrive) {
  auto [name, said] = drop(other_.path() / "Lettre \xC3\xA0 Marie.txt");
  EXPECT_EQ(name, "B:LETTRE~1");
  EXPECT_EQ(said, "drive B: is " + other_.path().string() + " for the rest of the run\n");
  EXPECT_EQ(machine_.dos.driveFolder('B'), other_.path());
  // The same folder again is that drive, with nothing more said.
  EXPECT_EQ(drop(other_.path() / "Lettre \xC3\xA0 Marie.txt"),
            std::make_pair(std::string("B:LETTRE~1"), std::string()));
}

TEST_F(DroppedFiles, WhatCannotBeLoadedIsNotHandedAndSaidWhy) {
  struct {
    fs::path file;
    std::string said;
  } cases[] = {
      {"absent.txt", "is not there"},
      {"dossier.txt", "is no file"},
      {"notes.md", "is no text: only NAME.TXT files load"},
      {"Notes", "is no text"},
      {".cache.txt", "is no text"},  // hidden names are never listed
  };
  for (const auto& c : cases) {
    auto [name, said] = drop(driveA_.path() / c.file);
    EXPECT_EQ(name, "") << c.file;
    EXPECT_NE(said.find(c.said), std::string::npos) << c.file << ": " << said;
  }
}

// A name's control bytes would act on the terminal the message goes to.
TEST_F(DroppedFiles, ANameIsToldWithItsControlBytesWrittenOut) {
  driveA_.write("\x1b[2J.md", "E");
  auto [name, said] = drop(driveA_.path() / "\x1b[2J.md");
  EXPECT_EQ(name, "");
  EXPECT_NE(said.find("\\x1b[2J.md' is no text"), std::string::npos) << said;
  EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
}

TEST_F(DroppedFiles, OneFileWaitsAtATime) {
  std::string said;
  auto tell = [&](const std::string& line) { said += line; };
  ASSERT_TRUE(dropHostFile(machine_, driveA_.path() / "lettre.txt", tell));
  EXPECT_FALSE(dropHostFile(machine_, driveC_.path() / "NOTES.TXT", tell));
  EXPECT_NE(said.find("NOTES.TXT' not loaded: the file dropped before it is still to be loaded"), std::string::npos);
  EXPECT_EQ(machine_.droppedFile.take(), "A:LETTRE");
}

TEST_F(DroppedFiles, NoneWithoutAFreeDriveOrAText) {
  for (char letter : {'B', 'D', 'E', 'F'}) machine_.dos.mapDrive(letter, driveC_.path());
  auto [name, said] = drop(other_.path() / "Lettre \xC3\xA0 Marie.txt");
  EXPECT_EQ(name, "");
  EXPECT_NE(said.find("its folder is none of the drives A to F, and none is free"), std::string::npos) << said;

  machine_.droppedFile.accepted = false;  // utilitaires
  std::tie(name, said) = drop(driveA_.path() / "lettre.txt");
  EXPECT_EQ(name, "");
  EXPECT_NE(said.find("not loaded: this program has no text to load it into"), std::string::npos) << said;
}

}  // namespace
