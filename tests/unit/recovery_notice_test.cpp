// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The notice of kept texts: recovery files on drive A and in a state folder
// are announced at each start until the program loads them or they are
// removed, and again once a new text is kept under the same name.
#include "frontends/host/recovery_notice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "support/test_machine.h"

namespace fs = std::filesystem;

TEST(RecoveryNotice, SaysSoUntilTheFileIsLoadedOrRemoved) {
  TempFolder a;
  a.write("RECUP.TXT", "texte");
  a.write("recup2.txt", "autre");
  a.write("RECUPERE.TXT", "not a recovery file");
  a.write("RECUP01.TXT", "nor this");
  auto onA = [&] { return std::vector<KeptTexts>{{'A', a.path(), unloadedRecoveryFiles(a.path())}}; };
  auto kept = onA();
  ASSERT_EQ(kept[0].files.size(), 2u);
  EXPECT_EQ(recoveryNotice(kept),
            "RECUP.TXT, recup2.txt hold a text kept when the program was stopped (drive A; load it with \"Ramener un "
            "fichier\")");
  // A run that read RECUP.TXT; the other stays announced.
  markLoaded(kept, {a.path() / "RECUP.TXT"});
  kept = onA();
  ASSERT_EQ(kept[0].files.size(), 1u);
  EXPECT_EQ(kept[0].files[0].path.filename(), "recup2.txt");
  EXPECT_FALSE(recoveryNotice(kept).empty());
  fs::remove(a.path() / "recup2.txt");
  EXPECT_TRUE(unloadedRecoveryFiles(a.path()).empty());
  EXPECT_EQ(recoveryNotice(onA()), "");
  // A text kept anew under the loaded name is announced again.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  a.write("RECUP.TXT", "nouveau");
  EXPECT_EQ(unloadedRecoveryFiles(a.path()).size(), 1u);
}

TEST(RecoveryNotice, NamesTheStateFolderAndTheDriveItIs) {
  TempFolder a, state;
  a.write("RECUP.TXT", "texte");
  state.write("RECUP-20270102-235304.TXT", "gardé");
  state.write("RECUP-20270102-235304-2.TXT", "aussi");
  state.write("RECUP-2027.TXT", "not one");
  state.write("RECUP.TXT", "nor this: drive A's names");
  auto files = unloadedRecoveryFiles(state.path());
  ASSERT_EQ(files.size(), 3u);  // RECUP.TXT is a name of drive A's kind
  fs::remove(state.path() / "RECUP.TXT");
  fs::remove(state.path() / "RECUP-2027.TXT");  // which took a short name
  files = unloadedRecoveryFiles(state.path());
  ASSERT_EQ(files.size(), 2u);
  std::string s = state.path().string();
  EXPECT_EQ(recoveryNotice({{'A', a.path(), unloadedRecoveryFiles(a.path())}, {'B', state.path(), files}}),
            "RECUP.TXT holds a text kept when the program was stopped (drive A; load it with \"Ramener un fichier\"); "
            "RECUP-~1.TXT, RECUP-~2.TXT hold a text kept when the program was stopped (drive B, the folder " +
                s + "; load it with \"Ramener un fichier\")");
  EXPECT_EQ(recoveryNotice({{'\0', state.path(), {files[0]}}}),
            files[0].path.filename().string() + " holds a text kept when the program was stopped (in " + s +
                ", no drive free: start the program with that file)");
}
