// The notice of kept texts: recovery files on drive A are announced at each
// start until the program loads them or they are removed, and again once a
// new text is kept under the same name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "frontends/host/recovery_notice.h"
#include "support/test_machine.h"

namespace fs = std::filesystem;

TEST(RecoveryNotice, SaysSoUntilTheFileIsLoadedOrRemoved) {
  TempFolder a;
  a.write("RECUP.TXT", "texte");
  a.write("recup2.txt", "autre");
  a.write("RECUPERE.TXT", "not a recovery file");
  a.write("RECUP01.TXT", "nor this");
  auto files = unloadedRecoveryFiles(a.path());
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(recoveryNotice(files),
            "RECUP.TXT, recup2.txt hold a text kept when the program was stopped (drive A; load it with \"Ramener un "
            "fichier\")");
  // A run that read RECUP.TXT; the other stays announced.
  markLoaded(files, {a.path() / "RECUP.TXT"});
  files = unloadedRecoveryFiles(a.path());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename(), "recup2.txt");
  EXPECT_FALSE(recoveryNotice(files).empty());
  fs::remove(a.path() / "recup2.txt");
  EXPECT_TRUE(unloadedRecoveryFiles(a.path()).empty());
  EXPECT_EQ(recoveryNotice({}), "");
  // A text kept anew under the loaded name is announced again.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  a.write("RECUP.TXT", "nouveau");
  EXPECT_EQ(unloadedRecoveryFiles(a.path()).size(), 1u);
}
