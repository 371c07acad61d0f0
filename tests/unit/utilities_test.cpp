// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// utilitaires driven whole: the start-up picture during the pause, the
// 1764-byte settings file and the layout it names, the working areas and
// the document, leaving with "QUITTER", and the external programs started
// from the menu (the display given back and prepared again around them).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "frontends/host/screen_text.h"
#include "platform/rom_font.h"
#include "support/test_machine.h"
#include "utilities/run_utilities.h"

namespace {

RunOptions utilities() {
  RunOptions o;
  o.edition = &editionUtilities();
  o.start = startUtilities;
  return o;
}

std::string record(uint16_t videoMode) {
  DataSpace d;
  Settings s(d, layout101(), 16);
  s.writeBuiltIns(editionUtilities());
  s.setWord(Field::videoMode, videoMode);
  s.setText(Field::titleLine, "REGLAGES DU TEST");
  return std::string(reinterpret_cast<const char*>(d.view(16, 1764)), 1764);
}

const std::string kQuit = "{Up}{Enter}";
const std::string kConfiguration = "{Down}{Down}{Down}{Enter}";

TEST(UtilitiesStart, ShowsItsOwnPictureDuringThePauseThenTheTitleAndMenu) {
  RunOptions o = utilities();
  o.withData = true;
  std::string pause;
  o.setup = [&](Machine& m) {
    m.delay.onWait = [&](BusyLoop loop, uint32_t) {
      if (loop == BusyLoop::startPause) pause = screenText(m.display, kRomFont);
    };
  };
  EditorRun run("", o);
  size_t painted = 0;
  for (char ch : pause.substr(pause.size() / 2)) painted += ch == 'P';
  EXPECT_GT(painted, 200u) << pause;
  EXPECT_EQ(run.row(0), "UTILITAIRES           V 1.02 10/06/87   ");
  EXPECT_EQ(run.marks(0), std::string(37, 'I') + "   ");
  EXPECT_EQ(run.beeps(), 1u);
  EXPECT_EQ(cells(run.row(3), 1, 28), "│ ► EDITEUR D'AIDE          ");
}

TEST(UtilitiesStart, StartsAnEmptyDocumentInTheSmallTextArea) {
  EditorRun run("", utilities());
  Context& c = run.c();
  EXPECT_EQ(run.text(), "\r");
  EXPECT_EQ(c.doc().start(), c.mem.textArea);
  EXPECT_EQ(c.doc().limit(), c.mem.textArea + 5000);
  EXPECT_EQ(c.s.word(Field::fontArea), c.mem.iconArea + kIconAreaSize);
  EXPECT_EQ(c.mem.treeArea, c.mem.textArea + 5000);
  EXPECT_EQ(c.mem.iconArea, c.mem.textArea + 31500);
}

// The settings file has edition 1.01's layout; its videoMode decides the
// display mode and the text window's width, and so where the menu stands.
TEST(UtilitiesSettings, TheFileOfSeventeenSixtyFourBytesNamesTheLayout) {
  struct Case {
    const char* name;
    bool withFile;
    uint16_t videoMode;
    uint8_t mode;
    int width;
  };
  for (const Case& k :
       {Case{"no file", false, 0, 4, 40}, Case{"mode 6", true, 6, 6, 80}, Case{"mode 4", true, 4, 4, 40}}) {
    RunOptions o = utilities();
    if (k.withFile) o.settings = record(k.videoMode), o.withSettings = true;
    EditorRun run("", o);
    EXPECT_EQ(run.machine().display.mode(), k.mode) << k.name;
    EXPECT_EQ(run.c().s.textWindow().width(), k.width) << k.name;
    EXPECT_EQ(int(run.row(0).size()), k.width) << k.name;
    EXPECT_EQ(cells(run.row(4), 1, 28), "│   EDITEUR DE DICTIONNAIRES") << k.name;
    if (k.withFile) {
      EXPECT_EQ(cells(run.row(0), 0, 16), "UTILITAIRES TEST") << k.name;
    }
  }
}

TEST(UtilitiesQuit, GivesTheDisplayBackAndEndsAtOnce) {
  RunOptions o = utilities();
  FarPtr fontVector{};
  o.setup = [&](Machine& m) { fontVector = m.memory.vector(0x1F); };
  EditorRun run(kQuit + "xyz", o);
  EXPECT_EQ(run.exit().reason, ExitReason::programExit);
  EXPECT_EQ(run.exit().code, 0);
  EXPECT_EQ(run.machine().display.mode(), 3);
  EXPECT_EQ(run.machine().memory.vector(0x1F).linear(), fontVector.linear());
}

// A shell script standing in for an external program.
void writeTool(const TempFolder& folder, const std::string& name, const std::string& body) {
  folder.write(name, "#!/bin/sh\n" + body + "\n");
  ::chmod((folder.path() / name).c_str(), 0755);
}

TEST(UtilitiesTools, ConfigurationRunsTheProgramThenClearsTheScreen) {
  RunOptions o = utilities();
  uint8_t modeDuring = 0xFF;
  TempFolder a, bin;
  writeTool(bin, "reglo", "echo \"$# $PWD\" > ARGS.TXT");
  o.setup = [&](Machine& m) {
    m.dos.mapDrive('A', a.path());
    m.dos.programFolder = bin.path();
    m.dos.beforeProgram = [&] { modeDuring = m.display.mode(); };
  };
  EditorRun tool(kConfiguration, o);
  EXPECT_EQ(a.read("ARGS.TXT"), "0 " + a.path().string() + "\n");  // no arguments, in drive A's folder
  EXPECT_EQ(modeDuring, 3);                                        // the mode the program found at its start
  EXPECT_EQ(tool.machine().display.mode(), 4);
  EXPECT_EQ(tool.row(0), std::string(40, ' '));  // the title line is not shown again
  EXPECT_EQ(cells(tool.row(6), 1, 28), "│   CONFIGURATION           ");
  EXPECT_EQ(tool.beeps(), 1u);
}

// A program is looked for beside the running program, then along PATH; in
// drive A's folder (a folder of documents, from anyone) only when asked
// for, and then first. Each folder's glyphor says which one ran.
TEST(DosProgramStart, LooksBesideTheProgramThenAlongThePathAndInDriveAOnlyWhenAsked) {
  const struct {
    const char* name;
    bool inDriveA, beside, onPath, fromDriveA;
    const char* ran;  // nothing when none ran
  } cases[] = {
      {"beside the program first", true, true, true, false, "beside"},
      {"then along PATH", true, false, true, false, "path"},
      {"never drive A's by default", true, false, false, false, nullptr},
      {"drive A's first when asked", true, true, true, true, "driveA"},
      {"the others when drive A has none", false, true, false, true, "beside"},
  };
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  for (const auto& k : cases) {
    TempFolder a, beside, path;
    if (k.inDriveA) writeTool(a, "GLYPHOR.EXE", "echo driveA > RAN.TXT");
    if (k.beside) writeTool(beside, "glyphor", "echo beside > RAN.TXT");
    if (k.onPath) writeTool(path, "glyphor", "echo path > RAN.TXT");
    ::setenv("PATH", (path.path().string() + ":" + oldPath).c_str(), 1);
    DataSpace d;
    PrinterPort printer;
    Dos dos(d, printer);
    dos.mapDrive('A', a.path());
    dos.programFolder = beside.path();
    dos.programsFromDriveA = k.fromDriveA;
    std::vector<std::string> notices;
    dos.onNotice = [&](const std::string& n) { notices.push_back(n); };
    EXPECT_EQ(dos.startProgram("GLYPHOR.EXE"), k.ran != nullptr) << k.name;
    ::setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(a.read("RAN.TXT"), k.ran ? std::string(k.ran) + "\n" : "") << k.name;
    if (k.ran) {
      EXPECT_TRUE(notices.empty()) << k.name;
    } else {
      ASSERT_EQ(notices.size(), 1u) << k.name;
      EXPECT_EQ(notices[0],
                "GLYPHOR.EXE was not started: no glyphor nor glyphor.exe in " + beside.path().string() +
                    " (the program's folder) or along PATH; drive A's folder is looked in only when asked for");
    }
  }
}

TEST(DosProgramStart, FailsPlainlyOnANameThatIsNotThere) {
  TempFolder a;
  writeTool(a, "notes.txt", "echo no > RAN.TXT");
  ::chmod((a.path() / "notes.txt").c_str(), 0644);  // not executable: not a program
  DataSpace d;
  PrinterPort printer;
  Dos dos(d, printer);
  dos.mapDrive('A', a.path());
  int handedOver = 0;
  dos.beforeProgram = [&] { ++handedOver; };
  EXPECT_FALSE(dos.startProgram("nosuch.exe"));
  EXPECT_FALSE(dos.startProgram("notes.txt"));
  EXPECT_FALSE(dos.startProgram("..\\glyphor.exe"));
  EXPECT_FALSE(dos.startProgram("a:glyphor.exe"));
  EXPECT_EQ(handedOver, 0);
  EXPECT_FALSE(std::filesystem::exists(a.path() / "RAN.TXT"));
}

}  // namespace
