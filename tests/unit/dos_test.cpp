// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The DOS layer over host folders: directory search with DOS wildcards,
// names that cannot leave their drive, atomic replacement on save, the
// critical-error route and the printer device.
#include "platform/dos.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <thread>

#include "support/small_disk.h"
#include "support/test_machine.h"

namespace fs = std::filesystem;

namespace {

// The tests make DOS calls on a temporary host folder mapped as drive A, then check both the
// answers of the calls and the files on the host. Names, search results and file bytes pass
// through one DataSpace at these fixed positions, so a call overwrites what the one before left
// there. The fixture's search, save and load wrap the usual sequences of calls; where a test needs
// another program, an interrupted one or a full disk, it adds a second Dos, a child process or a
// small mounted disk.
constexpr Pos kName = 1000, kSearchArea = 2000, kBytes = 10000;

Pos placeText(DataSpace& data, const std::string& text) {
  // The loop goes one step past the text to write the closing zero, so a short name is not
  // followed by the tail of a longer one placed earlier.
  for (size_t i = 0; i <= text.size(); ++i) data.setByte(kName + uint32_t(i), i < text.size() ? uint8_t(text[i]) : 0);
  return kName;
}

class DosTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folder has to exist, since a mapped drive whose folder is absent counts as a drive that
    // is not ready.
    fs::create_directories(a);
    dos.mapDrive('A', a);
  }

  Pos name(const std::string& text) { return placeText(data, text); }
  static void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
  // Lists the whole tree, hidden names included, so comparing the full set also catches a stray
  // backup or temporary file.
  static std::set<std::string> entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
      names.insert(fs::relative(e.path(), folder).string());
    return names;
  }

  std::vector<std::string> search(const std::string& pattern) {
    dos.setTransferArea(kSearchArea);
    std::vector<std::string> found;
    // Each successful call leaves one zero-ended name in the transfer area, and the next call
    // replaces it, so the name is copied out before going on. An invalid pattern or an unmapped
    // drive gives an empty list, like a search without matches.
    for (DosResult r = dos.findFirst(name(pattern)); r.ok; r = dos.findNext()) {
      std::string n;
      for (Pos p = kSearchArea + Dos::kFoundName; data.byte(p); ++p) n += char(data.byte(p));
      found.push_back(n);
    }
    return found;
  }

  // Creates, writes and closes; the results of the three calls.
  struct Save {
    DosResult created, written, closed;
  };
  // If create fails, the other two results stay not ok, so a test can look at closed.ok alone. The
  // size passes through 16 bits, which limits the bytes to 65535.
  Save save(const std::string& dosName, const std::string& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) data.setByte(kBytes + uint32_t(i), uint8_t(bytes[i]));
    Save s{dos.create(name(dosName)), {false, 0}, {false, 0}};
    if (!s.created.ok) return s;
    s.written = dos.write(s.created.value, kBytes, uint16_t(bytes.size()));
    s.closed = dos.close(s.created.value);
    return s;
  }

  // Reads chunk by chunk until a read returns no bytes. A read that fails ends the loop in the
  // same way, so it would show as a text that is too short. The marker for a failed open keeps
  // that case apart from an empty file, which gives "".
  std::string load(const std::string& dosName, uint16_t chunk) {
    DosResult opened = dos.open(name(dosName));
    if (!opened.ok) return "(cannot open)";
    std::string bytes;
    for (DosResult r; (r = dos.read(opened.value, kBytes, chunk)).ok && r.value;)
      for (uint16_t i = 0; i < r.value; ++i) bytes += char(data.byte(kBytes + i));
    dos.close(opened.value);
    return bytes;
  }

  // Members are built in this order and destroyed in reverse: the folder path comes from root, and
  // dos is built on data and printer, so it goes before them.
  TempFolder root;
  fs::path a = root.path() / "A";
  DataSpace data;
  PrinterPort printer;
  Dos dos{data, printer};
};

TEST_F(DosTest, SearchFollowsDosWildcardsInNameOrder) {
  // The names cover the ways a host name fails to be a DOS name. Two differ just in case, so one
  // of them becomes NOTES~1.TXT; a space, a second dot, a long base, a long extension or a device
  // name also leads to a numbered short name. The hidden file and the folder made below must not
  // be listed at all, and README, having no extension, matches "A:*" alone.
  for (const char* f : {"notes.txt", "Notes.TXT", "LETTRE.TXT", "a.txt", "README", "longname1.txt", "two.dots.txt",
                        ".hidden", "b c.txt", "prn.txt", "x.txtx"})
    put(a / f, "x");
  fs::create_directory(a / "DOSSIER.TXT");
  struct Case {
    const char* pattern;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"A:????????.TXT",
       {"A.TXT", "BC~1.TXT", "LETTRE.TXT", "LONGNA~1.TXT", "NOTES.TXT", "NOTES~1.TXT", "PRN~1.TXT", "TWODOT~1.TXT",
        "X~1.TXT"}},
      {"a:*.txt",
       {"A.TXT", "BC~1.TXT", "LETTRE.TXT", "LONGNA~1.TXT", "NOTES.TXT", "NOTES~1.TXT", "PRN~1.TXT", "TWODOT~1.TXT",
        "X~1.TXT"}},
      {"A:*", {"README"}},
      {"A:?.TXT", {"A.TXT"}},
      {"A:N*E.T?T", {"NOTES.TXT", "NOTES~1.TXT"}},  // DOS drops what follows the star
      {"A:LETTRE.TXT", {"LETTRE.TXT"}},
      {"A:*.DOC", {}},
      {"A:../*.*", {}},
      {"C:*.*", {}},
  };
  for (const Case& k : cases) EXPECT_EQ(search(k.pattern), k.expected) << k.pattern;
}

TEST_F(DosTest, HostNamesShowAsDosNamesInCodePage437OrAsStableShortNames) {
  struct Case {
    const char* host;
    const char* dos;
  };
  // Letters are raised to upper case and then looked up in code page 437. It has É, as 0x90, but
  // no À, so "à.txt" shows as a plain A. Names that need more than this keep up to six characters
  // and take a number, as the two letters do with LETTRE~1 and LETTRE~2.
  const Case cases[] = {
      {"Mémoire.txt", "M\x90MOIRE.TXT"},
      {"m\u00E9mo.pln", "M\x90MO.PLN"},
      {"e\u0301te\u0301.txt", "\x90T\x90.TXT"},  // decomposed accents
      {"à.txt", "A.TXT"},
      {"Lettre à Marie.txt", "LETTRE~1.TXT"},
      {"Lettre à Paul.txt", "LETTRE~2.TXT"},
      {"cœur.txt", "COEUR~1.TXT"},
      {"rapport.final.txt", "RAPPOR~1.TXT"},
      {"données-2024.html",
       "DONN\x90"
       "E~1.HTM"},
      {"con.txt", "CON~1.TXT"},
      {"\xFF\xFE.txt", "__~1.TXT"},
  };
  // Each file holds its own host name, so loading it by its DOS name proves that the name leads to
  // the right file.
  for (const Case& k : cases) put(a / k.host, k.host);
  fs::create_directory(a / "Dossier très long");
  auto listed = [&] {
    std::vector<std::string> names;
    for (const HostEntry& e : folderListings().entries(a))
      names.push_back(e.dosName + "=" + e.path.filename().string());
    return names;
  };
  auto first = listed();
  for (const Case& k : cases) {
    EXPECT_NE(std::find(first.begin(), first.end(), std::string(k.dos) + "=" + k.host), first.end()) << k.host;
    EXPECT_EQ(load(std::string("A:") + k.dos, 512), k.host) << k.dos;
  }
  // A later listing, or another run, gives the same names; the folder is
  // not listed as a file.
  Dos again(data, printer);
  again.mapDrive('A', a);
  EXPECT_EQ(listed(), first);
  EXPECT_EQ(search("A:DOSSIE*.*"), std::vector<std::string>{});
  // Saving to a short name writes the long file; a DOS name with accents
  // makes a UTF-8 host name, matched in any case.
  ASSERT_TRUE(save("A:LETTRE~2.TXT", "réponse").closed.ok);
  EXPECT_EQ(slurp(a / "Lettre à Paul.txt"), "réponse");
  // 0x82 is é and 0x90 is É in code page 437. The created file gets the upper-case form, which the
  // next load then finds.
  ASSERT_TRUE(save("A:r\x82sum\x82.txt", "new").closed.ok);
  EXPECT_TRUE(fs::exists(a / "RÉSUMÉ.TXT"));
  EXPECT_EQ(load("A:R\x90SUM\x90.TXT", 512), "new");
  // This matches the existing file in spite of the case, and the file keeps its host spelling.
  ASSERT_TRUE(save("A:m\x82moire.txt", "replaced").closed.ok);
  EXPECT_EQ(slurp(a / "Mémoire.txt"), "replaced");
}

TEST_F(DosTest, SearchAreaHoldsAttributeSizeAndName) {
  // 70000 does not fit in 16 bits: the size is 4464 in the low word and 1 in the high word, so
  // both words of the record are needed.
  put(a / "lettre.txt", std::string(70000, 'x'));
  ASSERT_EQ(search("A:*.TXT"), std::vector<std::string>{"LETTRE.TXT"});
  EXPECT_EQ(data.byte(kSearchArea + 21), 0x20);
  EXPECT_EQ(data.word(kSearchArea + 26) | uint32_t(data.word(kSearchArea + 28)) << 16, 70000u);
}

TEST_F(DosTest, NamesThatTryToLeaveTheDriveTouchNothing) {
  fs::create_directory(a / "SUB");
  // A file called OUT.TXT really exists both above the drive's folder and in a folder below it, so
  // a bad name that got through would open something and be noticed.
  put(root.path() / "OUT.TXT", "outside");
  put(a / "SUB" / "OUT.TXT", "in a folder");
  auto before = entries(root.path());
  for (const char* bad : {"A:../OUT.TXT", "A:..\\OUT.TXT", "A:SUB/OUT.TXT", "A:SUB\\OUT.TXT", "A:/tmp/OUT.TXT", "..",
                          "A:..", "A:.", "A:", "A:OU\x01T.TXT", "A:OUT\x7F.TXT", "A:\x1B", "A:C:OUT.TXT", "A:OUT.TXT.",
                          "A:OUT T.TXT", "A:*.TXT", "A:OUT?.TXT"}) {
    EXPECT_FALSE(dos.open(name(bad)).ok) << bad;
    EXPECT_FALSE(dos.create(name(bad)).ok) << bad;
    EXPECT_FALSE(dos.remove(name(bad)).ok) << bad;
    // The path lookup has to refuse the name too, since it can be used without opening a file.
    EXPECT_FALSE(dos.hostPath(bad)) << bad;
  }
  EXPECT_EQ(entries(root.path()), before);
  EXPECT_EQ(slurp(root.path() / "OUT.TXT"), "outside");
}

// Links that lead out of the drive's folder are refused unless links are
// followed; links that stay inside, and any link once followed, work.
TEST_F(DosTest, SymbolicLinksOutOfTheDriveAreRefusedUnlessFollowed) {
  fs::create_directory(a / "SUB");
  put(root.path() / "SECRET.TXT", "outside");
  put(a / "SUB" / "INNER.TXT", "inside");
  put(a / "PLAIN.TXT", "plain");
  fs::create_symlink(root.path() / "SECRET.TXT", a / "ABS.TXT");
  // A relative link is resolved from the folder that holds it, so this one leads to the same
  // outside file as the absolute link above.
  fs::create_symlink("../SECRET.TXT", a / "REL.TXT");
  fs::create_symlink("SUB/INNER.TXT", a / "IN.TXT");
  fs::create_symlink("PLAIN.TXT", a / "SAME.TXT");
  // A link to nothing appears in neither list below, even when links are followed.
  fs::create_symlink(root.path() / "MISSING.TXT", a / "GONE.TXT");
  struct Case {
    bool follow;
    std::vector<std::string> listed;
    std::string abs, rel, in;
  };
  const Case cases[] = {
      {false, {"IN.TXT", "PLAIN.TXT", "SAME.TXT"}, "(cannot open)", "(cannot open)", "inside"},
      {true, {"ABS.TXT", "IN.TXT", "PLAIN.TXT", "REL.TXT", "SAME.TXT"}, "outside", "outside", "inside"},
  };
  for (const Case& k : cases) {
    dos.setFollowLinks(k.follow);
    EXPECT_EQ(search("A:*.TXT"), k.listed) << k.follow;
    EXPECT_EQ(load("A:ABS.TXT", 512), k.abs) << k.follow;
    EXPECT_EQ(load("A:REL.TXT", 512), k.rel) << k.follow;
    EXPECT_EQ(load("A:IN.TXT", 512), k.in) << k.follow;
    EXPECT_EQ(load("A:SAME.TXT", 512), "plain") << k.follow;
  }
  // The last case left links followed, so the refusals below need the setting turned off again.
  dos.setFollowLinks(false);
  EXPECT_FALSE(save("A:ABS.TXT", "new").created.ok);
  // Refusing at create matters here, because writing through the link would make a new file
  // outside the drive.
  EXPECT_FALSE(save("A:GONE.TXT", "new").created.ok);
  EXPECT_TRUE(fs::is_symlink(a / "ABS.TXT"));
  EXPECT_EQ(slurp(root.path() / "SECRET.TXT"), "outside");
  EXPECT_FALSE(fs::exists(root.path() / "MISSING.TXT"));
}

TEST_F(DosTest, NamesAreCreatedUpperCaseAndMatchExistingFilesInAnyCase) {
  EXPECT_TRUE(save("A:notes.txt", "new").closed.ok);
  put(a / "Lettre.txt", "old");
  EXPECT_TRUE(save("a:LETTRE.TXT", "replaced").closed.ok);
  // DOS keeps 8 characters of the base and 3 of the extension.
  EXPECT_TRUE(save("A:ABCDEFGHIJ.TEXT", "cut").closed.ok);
  // Just the save over Lettre.txt replaced something, so it alone has a backup, and the backup's
  // name keeps the host spelling.
  EXPECT_EQ(entries(a), (std::set<std::string>{"ABCDEFGH.TEX", "Lettre.txt", ".Lettre.txt.bak", "NOTES.TXT"}));
  EXPECT_EQ(slurp(a / "Lettre.txt"), "replaced");
  EXPECT_EQ(load("A:Notes.Txt", 512), "new");
}

TEST_F(DosTest, BytesRoundTripUntranslatedThroughAnyReadSize) {
  std::string bytes;
  for (int i = 0; i < 10000; ++i) bytes += char(i % 256);
  // The loop has put in every byte value; this adds the line ending and the 0x1A that DOS text
  // files use as an end mark, none of which may be changed or stop a read.
  bytes += "\r\n\x1A";
  ASSERT_TRUE(save("A:BINARY.TXT", bytes).closed.ok);
  EXPECT_EQ(slurp(a / "BINARY.TXT"), bytes);
  EXPECT_EQ(load("A:BINARY.TXT", 1), bytes);
  // The 10003 bytes take three full reads and one of 1003, so a short last read is covered too.
  EXPECT_EQ(load("A:BINARY.TXT", 3000), bytes);
}

TEST_F(DosTest, ReplacementKeepsTheModeOfTheOldFile) {
  put(a / "OLD.TXT", "old");
  // The new content takes the place of the old file, so the mode has to be carried over to it.
  fs::permissions(a / "OLD.TXT", fs::perms(0640));
  ASSERT_TRUE(save("A:OLD.TXT", "new").closed.ok);
  EXPECT_EQ(fs::status(a / "OLD.TXT").permissions(), fs::perms(0640));
}

TEST_F(DosTest, AFailedWriteKeepsTheOldFile) {
  struct Case {
    uint64_t freeBytes;
    size_t size;
  };
  // Failing in the middle of a buffer, at close, and at once.
  for (Case k : {Case{3, 10}, Case{4096, 5000}, Case{0, 1}}) {
    put(a / "OLD.TXT", "old bytes");
    dos.freeSpace = k.freeBytes;
    Save s = save("A:OLD.TXT", std::string(k.size, 'n'));
    // Creating works even when there is no room. The failure shows at the latest when the file is
    // closed, so a caller has to check that result before taking the text as saved.
    EXPECT_TRUE(s.created.ok);
    EXPECT_FALSE(s.closed.ok) << k.freeBytes;
    EXPECT_EQ(slurp(a / "OLD.TXT"), "old bytes") << k.freeBytes;
    // The set also shows that no backup is made when the old file was not replaced.
    EXPECT_EQ(entries(a), std::set<std::string>{"OLD.TXT"}) << "no file is left beside it";
  }
}

TEST_F(DosTest, AFullDiskShowsAsAShortWrite) {
  dos.freeSpace = 4096;
  Save s = save("A:BIG.TXT", std::string(5000, 'n'));
  EXPECT_TRUE(s.written.ok);
  // A full disk is reported the DOS way: the write is ok but its count is below the 5000 bytes
  // asked for. Callers have to compare the count and not rely on ok alone.
  EXPECT_LT(s.written.value, 5000);
  EXPECT_FALSE(fs::exists(a / "BIG.TXT"));
}

TEST_F(DosTest, AnInterruptedSaveKeepsTheOldFile) {
  put(a / "OLD.TXT", "old bytes");
  {
    DataSpace d;
    PrinterPort p;
    Dos stopped(d, p);
    stopped.mapDrive('A', a);
    // The handle is never closed. The new bytes may take the old file's place at close and not
    // before, so destroying the Dos here has to leave the old file as it was and remove what was
    // written.
    DosResult h = stopped.create(placeText(d, "A:OLD.TXT"));
    ASSERT_TRUE(h.ok);
    ASSERT_TRUE(stopped.write(h.value, kBytes, 5000).ok);
  }  // the program stops with the file still open
  EXPECT_EQ(slurp(a / "OLD.TXT"), "old bytes");
  EXPECT_EQ(entries(a), std::set<std::string>{"OLD.TXT"});
}

TEST_F(DosTest, EachSaveKeepsThePreviousVersionUnderAHiddenNameOfItsOwnKind) {
  std::vector<std::string> notices;
  dos.onNotice = [&](const std::string& n) { notices.push_back(n); };
  // Five saves follow, of which three replace a file. The second replacement of LETTRE.TXT gives
  // no notice, so there are two in all. The backup name includes the extension, which keeps the
  // text and the plan of one base name from overwriting each other's backup.
  ASSERT_TRUE(save("A:LETTRE.TXT", "one").closed.ok);
  ASSERT_TRUE(save("A:LETTRE.PLN", "plan").closed.ok);
  EXPECT_EQ(entries(a), (std::set<std::string>{"LETTRE.TXT", "LETTRE.PLN"})) << "a new file has no backup";
  ASSERT_TRUE(save("A:LETTRE.TXT", "two").closed.ok);
  ASSERT_TRUE(save("A:LETTRE.PLN", "plan 2").closed.ok);
  ASSERT_TRUE(save("A:LETTRE.TXT", "three").closed.ok);
  EXPECT_EQ(slurp(a / "LETTRE.TXT"), "three");
  EXPECT_EQ(slurp(a / ".LETTRE.TXT.bak"), "two") << "one generation";
  EXPECT_EQ(slurp(a / ".LETTRE.PLN.bak"), "plan");
  EXPECT_EQ(entries(a), (std::set<std::string>{"LETTRE.TXT", "LETTRE.PLN", ".LETTRE.TXT.bak", ".LETTRE.PLN.bak"}));
  EXPECT_EQ(search("A:*.*"), (std::vector<std::string>{"LETTRE.PLN", "LETTRE.TXT"})) << "backups are never listed";
  ASSERT_EQ(notices.size(), 2u) << "said once per file";
  EXPECT_NE(notices[0].find((a / ".LETTRE.TXT.bak").string()), std::string::npos) << notices[0];
}

// A save over a link that is allowed writes the file the link leads to, and
// its backup is a file of its own holding the bytes replaced.
TEST_F(DosTest, ASaveThroughALinkWritesItsTargetAndKeepsARealBackup) {
  fs::create_directory(a / "SUB");
  put(a / "SUB" / "INNER.TXT", "inside");
  put(root.path() / "SECRET.TXT", "outside");
  fs::create_symlink("SUB/INNER.TXT", a / "IN.TXT");
  fs::create_symlink(root.path() / "SECRET.TXT", a / "ABS.TXT");
  struct Case {
    const char* name;
    bool follow;
    fs::path target;
    std::string before;
  } cases[] = {{"A:IN.TXT", false, a / "SUB" / "INNER.TXT", "inside"},
               {"A:ABS.TXT", true, root.path() / "SECRET.TXT", "outside"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dos.setFollowLinks(c.follow);
    fs::path link = a / std::string(c.name).substr(2);
    // The backup belongs beside the file the link leads to, not beside the link: for IN.TXT it is
    // .INNER.TXT.bak in SUB.
    fs::path backup = c.target.parent_path() / ("." + c.target.filename().string() + ".bak");
    ASSERT_TRUE(save(c.name, "new").closed.ok);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(slurp(link), "new");
    EXPECT_EQ(slurp(c.target), "new");
    EXPECT_FALSE(fs::is_symlink(backup));
    EXPECT_EQ(slurp(backup), c.before);
    // The second save tells a real copy from a hard link or a symbolic link to the target, which
    // would now show "newer".
    ASSERT_TRUE(save(c.name, "newer").closed.ok);
    EXPECT_EQ(slurp(c.target), "newer");
    EXPECT_EQ(slurp(backup), "new") << "the backup does not follow the file";
    struct stat file {
    }, kept{};
    ASSERT_EQ(stat(c.target.c_str(), &file), 0);
    // With lstat a backup that was itself a link would show as a link; stat would follow it and
    // report a regular file.
    ASSERT_EQ(lstat(backup.c_str(), &kept), 0);
    EXPECT_TRUE(S_ISREG(kept.st_mode));
    EXPECT_NE(file.st_ino, kept.st_ino);
  }
  // This listing does not go into folders, so it shows that neither save left anything next to the
  // links themselves.
  std::set<std::string> inA;
  for (const auto& e : fs::directory_iterator(a)) inA.insert(e.path().filename().string());
  EXPECT_EQ(inA, (std::set<std::string>{"ABS.TXT", "IN.TXT", "SUB"}));
  EXPECT_EQ(entries(a / "SUB"), (std::set<std::string>{"INNER.TXT", ".INNER.TXT.bak"}));
}

// Four programs save one file 300 times each, at once: every save leaves a
// whole file and a whole backup, and no temporary file stays behind.
TEST_F(DosTest, ProgramsSavingOneFileAtOnceEachKeepAWholeFileAndBackup) {
  constexpr int kPrograms = 4, kSaves = 300;
  // Both the letter and the length depend on the program: 3000 times a, 3001 times b and so on. A
  // file mixed from two saves, or cut short, therefore equals none of the four texts.
  auto content = [](int program) { return std::string(3000 + program, char('a' + program)); };
  std::vector<pid_t> children;
  for (int p = 0; p < kPrograms; ++p) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child makes its own Dos, as a separate program would, so the four share nothing but
      // the folder.
      DataSpace d;
      PrinterPort port;
      Dos own(d, port);
      own.mapDrive('A', a);
      int failed = 0;
      own.onBackupLost = [&](const std::string&) { ++failed; };
      std::string bytes = content(p);
      for (size_t i = 0; i < bytes.size(); ++i) d.setByte(kBytes + uint32_t(i), uint8_t(bytes[i]));
      for (int i = 0; i < kSaves; ++i) {
        DosResult h = own.create(placeText(d, "A:LETTRE.TXT"));
        // A failed create skips the write and the close, and a short write skips the close; either
        // counts as one failed save. Lost backups are added to the same count by the callback
        // above.
        failed +=
            !h.ok || own.write(h.value, kBytes, uint16_t(bytes.size())).value != bytes.size() || !own.close(h.value).ok;
      }
      // _exit leaves without running destructors, so a child does not delete the temporary folder
      // the others still use. The count is capped because an exit status keeps 8 bits: 256
      // failures would otherwise look like 0.
      _exit(std::min(failed, 100));
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "failed saves or backups: " << WEXITSTATUS(status);
  }
  auto whole = [&](const std::string& bytes) {
    for (int p = 0; p < kPrograms; ++p)
      if (bytes == content(p)) return true;
    return false;
  };
  // Which program saves last is not fixed, so any of the four texts is right as long as it is
  // whole.
  EXPECT_TRUE(whole(slurp(a / "LETTRE.TXT")));
  EXPECT_TRUE(whole(slurp(a / ".LETTRE.TXT.bak")));
  EXPECT_EQ(entries(a), (std::set<std::string>{"LETTRE.TXT", ".LETTRE.TXT.bak"}));
}

// A host name of 255 bytes leaves no room for ".bak": its backup takes a
// shortened name, apart from that of another long name with the same start.
TEST_F(DosTest, AHostNameTooLongForItsBackupNameKeepsItUnderAShortenedOne) {
  std::vector<std::string> notices;
  dos.onNotice = [&](const std::string& n) { notices.push_back(n); };
  dos.onBackupLost = [&](const std::string& n) { ADD_FAILURE() << n; };
  // Both names are exactly 255 bytes and share their first 250, so the leading dot and ".bak"
  // would make 260. Cutting them to fit without telling them apart would give both files the same
  // backup name.
  std::string longName = std::string(251, 'l') + ".txt", other = std::string(250, 'l') + "x.txt";
  put(a / longName, "first");
  put(a / other, "other");
  EXPECT_EQ(search("A:*.TXT"), (std::vector<std::string>{"LLLLLL~1.TXT", "LLLLLL~2.TXT"}));
  ASSERT_TRUE(save("A:LLLLLL~1.TXT", "second").closed.ok);
  ASSERT_TRUE(save("A:LLLLLL~2.TXT", "other 2").closed.ok);
  ASSERT_TRUE(save("A:LLLLLL~1.TXT", "third").closed.ok);
  EXPECT_EQ(slurp(a / longName), "third");
  std::vector<std::string> backups;
  for (const std::string& e : entries(a))
    if (e[0] == '.') backups.push_back(e);
  ASSERT_EQ(backups.size(), 2u);
  for (const std::string& b : backups) {
    EXPECT_LE(b.size(), 255u);
    EXPECT_EQ(b.substr(b.size() - 4), ".bak");
  }
  // Each file has the text it held before its latest save: "second" for the one saved twice and
  // "other" for the one saved once. A shared backup name would have lost one of them.
  std::set<std::string> kept{slurp(a / backups[0]), slurp(a / backups[1])};
  EXPECT_EQ(kept, (std::set<std::string>{"second", "other"}));
  ASSERT_EQ(notices.size(), 2u);
}

// A disk with room for the new file but not for the backup: the save goes
// on, and says so at once, while the old file is still there.
TEST_F(DosTest, ABackupThatCannotBeMadeIsSaidBeforeTheFileIsReplaced) {
  // The old file and the new one take 80000 bytes together, which fits; a backup copy would bring
  // the total to 120000, which does not.
  SmallDisk disk(100000);
  ASSERT_TRUE(disk.mounted()) << "no tmpfs could be mounted (the tests run as root)";
  dos.mapDrive('A', disk.path());
  const std::string old(40000, 'o'), fresh(40000, 'n');
  put(disk.path() / "LETTRE.TXT", old);
  std::vector<std::string> said;
  dos.onBackupLost = [&](const std::string& n) {
    // The first letter of the file is added at the moment of the call: "o" means the old file is
    // still in place, while "n" would mean the warning came too late.
    said.push_back(n + " / " + slurp(disk.path() / "LETTRE.TXT").substr(0, 1));  // the old file still there
  };
  ASSERT_TRUE(save("A:LETTRE.TXT", fresh).closed.ok);
  EXPECT_EQ(slurp(disk.path() / "LETTRE.TXT"), fresh);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].find("no backup of the previous A:LETTRE.TXT is kept: "), 0u) << said[0];
  EXPECT_NE(said[0].find("No space left on device / o"), std::string::npos) << said[0];
  EXPECT_EQ(entries(disk.path()), (std::set<std::string>{"LETTRE.TXT"})) << "nothing temporary is left";
}

TEST_F(DosTest, AFileLoadedInPartKeepsItsWholeVersionThroughLaterSaves) {
  std::vector<std::string> notices;
  dos.onNotice = [&](const std::string& n) { notices.push_back(n); };
  std::string whole(22000, 'w');
  put(a / "GRAND.TXT", whole);
  DosResult h = dos.open(name("A:GRAND.TXT"));
  ASSERT_TRUE(h.ok);
  // 16989 of the 22000 bytes are read before the close, which marks the file as loaded in part;
  // saving that text would otherwise lose the rest.
  ASSERT_EQ(dos.read(h.value, kBytes, 16989).value, 16989);
  dos.close(h.value);
  ASSERT_TRUE(save("A:GRAND.TXT", "part").closed.ok);
  // The second save replaces "part", which the program wrote itself, so that goes to the ordinary
  // backup and the whole one stays untouched.
  ASSERT_TRUE(save("A:GRAND.TXT", "part 2").closed.ok);
  EXPECT_EQ(slurp(a / ".GRAND.TXT.whole.bak"), whole);
  EXPECT_EQ(slurp(a / ".GRAND.TXT.bak"), "part");
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_NE(notices[0].find("only part of A:GRAND.TXT"), std::string::npos) << notices[0];
  EXPECT_NE(notices[0].find(".GRAND.TXT.whole.bak"), std::string::npos) << notices[0];
  // Loaded in part again, in a later run: a second whole backup, the first kept.
  h = dos.open(name("A:GRAND.TXT"));
  // Two of the six bytes of "part 2" are read, so the file again counts as loaded in part. The
  // name .whole.bak is taken, and the next one is numbered 2.
  ASSERT_EQ(dos.read(h.value, kBytes, 2).value, 2);
  dos.close(h.value);
  ASSERT_TRUE(save("A:GRAND.TXT", "p").closed.ok);
  EXPECT_EQ(slurp(a / ".GRAND.TXT.whole.bak"), whole);
  EXPECT_EQ(slurp(a / ".GRAND.TXT.whole2.bak"), "part 2");
}

// A dropped text of another format: its reads give the converted text
// while the file stays as it was; the program knows the text as that
// file's; the first save over it keeps the file whole, which later saves
// leave. A file changed since is read as it is.
TEST_F(DosTest, AConvertedFileReadsAsItsConversionAndIsKeptWholeWhenSavedOver) {
  std::vector<std::string> notices;
  dos.onNotice = [&](const std::string& n) { notices.push_back(n); };
  // The file has six bytes and its conversion three, with the newline dropped, so a mix-up of the
  // two would show in the length as well as in the bytes.
  const std::string utf8 = "\xC3\xA9t\xC3\xA9\n", converted = "\x82t\x82";
  put(a / "lettre.txt", utf8);
  dos.readConverted(a / "lettre.txt", converted);
  EXPECT_EQ(load("A:LETTRE.TXT", 2), converted);
  EXPECT_EQ(load("A:LETTRE.TXT", 100), converted);
  EXPECT_EQ(slurp(a / "lettre.txt"), utf8);
  // What is remembered is the converted text, since that is what the program holds after loading.
  EXPECT_TRUE(dos.knownContents().holds(contentPrint(reinterpret_cast<const uint8_t*>(converted.data()), 3)));
  ASSERT_TRUE(save("A:LETTRE.TXT", "first").closed.ok);
  ASSERT_TRUE(save("A:LETTRE.TXT", "second").closed.ok);
  EXPECT_EQ(slurp(a / ".lettre.txt.whole.bak"), utf8);
  EXPECT_EQ(slurp(a / ".lettre.txt.bak"), "first");
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].find("A:LETTRE.TXT was loaded converted to the programs' format: the file it replaced, as it "
                            "was, is kept in " +
                            (a / ".lettre.txt.whole.bak").string()),
            0u)
      << notices[0];
  // The conversion ends with the first save: from then on the file's own bytes are read.
  EXPECT_EQ(load("A:LETTRE.TXT", 100), "second");

  put(a / "AUTRE.TXT", utf8);
  dos.readConverted(a / "AUTRE.TXT", converted);
  // The file changes after its conversion was handed over, so the conversion no longer describes
  // it and must not be used.
  put(a / "AUTRE.TXT", "changed");
  EXPECT_EQ(load("A:AUTRE.TXT", 100), "changed");
}

TEST_F(DosTest, AWholeReadOrBackupsTurnedOffKeepNoWholeBackup) {
  put(a / "PETIT.TXT", "abc");
  // The first read takes exactly the three bytes of the file and the next returns none, which
  // counts as a whole read, so no whole backup follows.
  EXPECT_EQ(load("A:PETIT.TXT", 3), "abc");
  ASSERT_TRUE(save("A:PETIT.TXT", "new").closed.ok);
  EXPECT_EQ(entries(a), (std::set<std::string>{"PETIT.TXT", ".PETIT.TXT.bak"}));
  dos.keepBackups = false;
  ASSERT_TRUE(save("A:PETIT.TXT", "newer").closed.ok);
  // The backup still holds the text from before the first save. With backups off the second save
  // neither updates it nor removes it.
  EXPECT_EQ(slurp(a / ".PETIT.TXT.bak"), "abc");
  EXPECT_EQ(entries(a), (std::set<std::string>{"PETIT.TXT", ".PETIT.TXT.bak"}));
}

TEST_F(DosTest, RemoveDeletesOnlyOrdinaryFiles) {
  put(a / "gone.txt", "x");
  // The folder has a valid DOS name, so it is refused for being a folder and not for its name.
  fs::create_directory(a / "KEPT.TXT");
  EXPECT_TRUE(dos.remove(name("A:GONE.TXT")).ok);
  EXPECT_FALSE(dos.remove(name("A:GONE.TXT")).ok);
  EXPECT_FALSE(dos.remove(name("A:KEPT.TXT")).ok);
  EXPECT_EQ(entries(a), std::set<std::string>{"KEPT.TXT"});
}

TEST_F(DosTest, AMissingFolderIsADriveNotReadyAndRetrySucceedsOnceItExists) {
  fs::path b = root.path() / "B";
  dos.mapDrive('B', b);
  // Without a handler the answer is "fail".
  EXPECT_FALSE(dos.create(name("B:NEW.TXT")).ok);
  EXPECT_FALSE(dos.open(name("B:NEW.TXT")).ok);
  EXPECT_FALSE(dos.remove(name("B:NEW.TXT")).ok);
  EXPECT_TRUE(search("B:*.*").empty());

  std::vector<CriticalError> calls;
  dos.setCriticalErrorHandler([&](const CriticalError& e) {
    calls.push_back(e);
    // The folder appears during the second call. The create thus fails twice, asks twice and
    // succeeds on the third try; the write and the close raise no error of their own.
    if (calls.size() == 2) fs::create_directory(b);
    return CriticalAnswer::retry;
  });
  EXPECT_TRUE(save("B:NEW.TXT", "saved").closed.ok);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FALSE(calls[0].errorClass & 0x80) << "a disk error";
  EXPECT_FALSE(calls[0].deviceAttribute & 0x8000) << "a block device";
  EXPECT_EQ(calls[0].code, 2) << "not ready";
  // Drives are counted from 0 here, so B is 1.
  EXPECT_EQ(calls[0].drive, 1);
  EXPECT_EQ(slurp(b / "NEW.TXT"), "saved");
}

TEST_F(DosTest, OtherFailuresAreNotCriticalErrors) {
  int calls = 0;
  // The handler would answer retry, so a failure wrongly sent to it would be tried again and
  // counted. The count must stay 0 for an unmapped drive, an absent file and a full disk.
  dos.setCriticalErrorHandler([&](const CriticalError&) { return ++calls, CriticalAnswer::retry; });
  EXPECT_EQ(dos.open(name("C:X.TXT")).value, dos_error::invalidDrive) << "an unmapped drive";
  EXPECT_FALSE(dos.open(name("A:MISSING.TXT")).ok);
  dos.freeSpace = 0;
  EXPECT_FALSE(save("A:FULL.TXT", "x").closed.ok);
  EXPECT_EQ(calls, 0);
}

TEST_F(DosTest, PrnIsThePrinterWhoseErrorsAreCharacterDeviceErrors) {
  // A device name stands for the device whatever drive or extension goes with it, so PRN.TXT
  // prints and makes no file in the folder. LPT2 goes to a separate store, which keeps its bytes
  // apart from those of the first printer.
  EXPECT_TRUE(save("A:PRN.TXT", "hi").closed.ok);
  EXPECT_TRUE(save("LPT2", "two").closed.ok);
  EXPECT_EQ(std::string(printer.bytes.begin(), printer.bytes.end()), "hi");
  EXPECT_EQ(std::string(printer.otherBytes.begin(), printer.otherBytes.end()), "two");
  // Reading from the printer opens normally and ends at once, unlike a name that cannot be opened.
  EXPECT_EQ(load("A:PRN", 10), "");
  EXPECT_FALSE(dos.remove(name("A:PRN.TXT")).ok);
  EXPECT_FALSE(dos.create(name("A:CON.TXT")).ok);
  EXPECT_TRUE(entries(a).empty());

  printer.forcedStatus = 0x20;  // out of paper
  std::vector<CriticalError> calls;
  dos.setCriticalErrorHandler([&](const CriticalError& e) {
    calls.push_back(e);
    // Clearing the status before answering retry lets the same write succeed, so there is one call
    // and the "!" is printed just once.
    printer.forcedStatus.reset();
    return CriticalAnswer::retry;
  });
  EXPECT_TRUE(save("A:PRN", "!").closed.ok);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].errorClass & 0x80);
  EXPECT_TRUE(calls[0].deviceAttribute & 0x8000);
  EXPECT_EQ(calls[0].code, 9);
  EXPECT_EQ(std::string(printer.bytes.begin(), printer.bytes.end()), "hi!");
}

TEST_F(DosTest, ThePrinterFailsWhenTheHandlerSaysFail) {
  printer.forcedStatus = 0x01;  // time-out
  // No handler is set, so the answer is fail and the byte does not reach the printer.
  Save s = save("A:PRN", "x");
  EXPECT_FALSE(s.written.ok);
  EXPECT_TRUE(printer.bytes.empty());
}

// Folders keep their listing between opens while unchanged; a change made
// outside the program (as another process makes it) or by the program
// itself is seen at the next open and listing, and sizes are never stale.
// The folders are first left alone long enough for their times to be
// trusted, so that the kept listings are really used.
TEST_F(DosTest, ChangesBetweenTwoOpensAreSeenWhereverTheyComeFrom) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& folder)> change;
    std::vector<std::string> listed;  // name:size, in the order of the names
    const char* opened;               // a DOS name that must open afterwards, or ""
  };
  // Every case starts from the same three files, of 3, 2 and 1 bytes. É is 0x90, above the letters
  // of ASCII, so that name sorts last. In the "grown" case four bytes are added to two, and a kept
  // listing that was not refreshed would still say 2.
  const Case cases[] = {
      {"created",
       [](const fs::path& f) { put(f / "neuf.txt", "12345"); },
       {"ANCIEN.TXT:3", "AUTRE.TXT:2", "NEUF.TXT:5", "\x90T\x90.TXT:1"},
       "A:NEUF.TXT"},
      {"removed", [](const fs::path& f) { fs::remove(f / "ancien.txt"); }, {"AUTRE.TXT:2", "\x90T\x90.TXT:1"}, ""},
      {"renamed",
       [](const fs::path& f) { fs::rename(f / "ancien.txt", f / "nouveau.txt"); },
       {"AUTRE.TXT:2", "NOUVEAU.TXT:3", "\x90T\x90.TXT:1"},
       "A:NOUVEAU.TXT"},
      {"grown",
       [](const fs::path& f) { std::ofstream(f / "autre.txt", std::ios::app) << "plus"; },
       {"ANCIEN.TXT:3", "AUTRE.TXT:6", "\x90T\x90.TXT:1"},
       "A:AUTRE.TXT"},
      {"a file replaced by a folder of its name",
       [](const fs::path& f) { fs::remove(f / "autre.txt"), fs::create_directory(f / "autre.txt"); },
       {"ANCIEN.TXT:3", "\x90T\x90.TXT:1"},
       ""},
      {"a longer name that sorts first takes the first short name",
       [](const fs::path& f) { put(f / "Lettre à Anne.txt", "a"); },
       {"ANCIEN.TXT:3", "AUTRE.TXT:2", "LETTRE~1.TXT:1", "\x90T\x90.TXT:1"},
       "A:LETTRE~1.TXT"},
      {"saved by the program",
       [this](const fs::path&) { ASSERT_TRUE(save("A:SAUVE.TXT", "1234").closed.ok); },
       {"ANCIEN.TXT:3", "AUTRE.TXT:2", "SAUVE.TXT:4", "\x90T\x90.TXT:1"},
       "A:SAUVE.TXT"},
      {"removed by the program",
       [this](const fs::path&) { ASSERT_TRUE(dos.remove(name("A:ANCIEN.TXT")).ok); },
       {"AUTRE.TXT:2", "\x90T\x90.TXT:1"},
       ""},
  };
  std::vector<fs::path> folders;
  for (const Case& k : cases) {
    folders.push_back(root.path() / k.what);
    fs::create_directory(folders.back());
    put(folders.back() / "ancien.txt", "abc");
    put(folders.back() / "autre.txt", "de");
    put(folders.back() / "été.txt", "f");
  }
  // All the folders are made first and then waited for together, so the delay of about two seconds
  // is paid once and not for each case. The age is taken from the change time, which the host
  // updates whenever an entry is added, removed or renamed.
  for (const fs::path& folder : folders)
    for (;;) {
      struct stat st {};
      ASSERT_EQ(::stat(folder.c_str(), &st), 0);
      auto age = std::chrono::system_clock::now().time_since_epoch() -
                 (std::chrono::seconds(st.st_ctim.tv_sec) + std::chrono::nanoseconds(st.st_ctim.tv_nsec));
      if (age > std::chrono::milliseconds(2200)) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  auto listing = [&](Dos& d) {
    std::vector<std::string> names;
    d.setTransferArea(kSearchArea);
    for (DosResult r = d.findFirst(name("A:*.*")); r.ok; r = d.findNext()) {
      std::string n;
      for (Pos p = kSearchArea + Dos::kFoundName; data.byte(p); ++p) n += char(data.byte(p));
      // Just the low word of the size is read, which is enough for these files of a few bytes.
      names.push_back(n + ":" + std::to_string(data.word(kSearchArea + 26)));
    }
    return names;
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& k = cases[i];
    dos.mapDrive('A', folders[i]);
    // This load and the listing after it run before the change, so that there is a kept listing
    // which could be out of date.
    EXPECT_EQ(load("A:ANCIEN.TXT", 512), "abc") << k.what;
    EXPECT_EQ(listing(dos).size(), 3u) << k.what;
    k.change(folders[i]);
    EXPECT_EQ(listing(dos), k.listed) << k.what;
    if (*k.opened) {
      EXPECT_NE(load(k.opened, 512), "(cannot open)") << k.what;
    }
    // ANCIEN.TXT sorts first whenever it exists, so the first listed name tells whether opening it
    // should work. This also catches a removed or renamed file that can still be opened under its
    // old name.
    EXPECT_EQ(load("A:ANCIEN.TXT", 512) != "(cannot open)", k.listed[0] == "ANCIEN.TXT:3") << k.what;
    // The names are those that a program started afresh sees.
    Dos fresh(data, printer);
    fresh.mapDrive('A', folders[i]);
    EXPECT_EQ(listing(fresh), k.listed) << k.what;
  }
}

// A served file reads as its bytes from memory, in any chunks, shadows a
// host file of its name, and is seen by nothing but an open: no listing,
// and a save of that name goes to the host folder.
TEST_F(DosTest, AServedFileIsReadFromMemoryAndSeenOnlyByOpen) {
  std::string big(9000, 'x');
  // The bytes run through all 256 values, zero and 0x1A included, so nothing in the content may
  // end a read early.
  for (size_t i = 0; i < big.size(); ++i) big[i] = char(i * 7);
  put(a / "LETTRE.TXT", "on disk");
  dos.serveFile("a:lettre.txt", {reinterpret_cast<const uint8_t*>(big.data()), big.size()});
  dos.serveFile("A:VIDE.TXT", {});
  for (uint16_t chunk : {uint16_t(1), uint16_t(100), uint16_t(4096), uint16_t(9000)})
    EXPECT_EQ(load("A:LETTRE.TXT", chunk), big) << chunk;
  // Without a drive letter the name means the current drive, and it has to find the same served
  // file.
  EXPECT_EQ(load("LETTRE.TXT", 50), big);  // the current drive, A
  EXPECT_EQ(load("A:VIDE.TXT", 10), "");
  // The LETTRE.TXT in this list is the host's file; VIDE.TXT, which is served and has no host file
  // yet, does not appear and cannot be removed.
  EXPECT_EQ(search("A:*.TXT"), std::vector<std::string>{"LETTRE.TXT"});
  EXPECT_FALSE(dos.remove(name("A:VIDE.TXT")).ok);
  EXPECT_TRUE(dos.filesRead().empty());

  EXPECT_TRUE(save("A:VIDE.TXT", "saved").closed.ok);
  EXPECT_EQ(slurp(a / "VIDE.TXT"), "saved");
  // Once serving stops, the host files show again: the shadowed LETTRE.TXT is unchanged, and
  // VIDE.TXT holds what was saved while its name was still being served.
  dos.stopServing();
  EXPECT_EQ(load("A:LETTRE.TXT", 100), "on disk");
  EXPECT_EQ(load("A:VIDE.TXT", 100), "saved");
}

}  // namespace

// The host may refuse to let us read a file (its permissions): it is there
// all the same, so opening it says "access denied", which keeps a save from
// replacing it without the overwrite question. Root reads everything, so as
// root the check runs in a child that has become nobody.
TEST_F(DosTest, AFileTheHostWillNotLetUsReadIsThereAllTheSame) {
  put(a / "SECRET.TXT", "private");
  fs::permissions(a / "SECRET.TXT", fs::perms::none);
  // The second open makes sure that "access denied" is not simply the answer to every failure: a
  // name that does not exist must still say "file not found".
  auto check = [&] {
    return dos.open(name("A:SECRET.TXT")).value == dos_error::accessDenied &&
           dos.open(name("A:MISSING.TXT")).value == dos_error::fileNotFound;
  };
  if (geteuid() != 0) {
    EXPECT_TRUE(check());
    return;
  }
  // The child needs search permission on both folders to reach the file at all; without it the
  // test would meet the folders' permissions and not the file's.
  fs::permissions(root.path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
  fs::permissions(a, fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
  pid_t child = fork();
  // The group is changed first, because after setuid the process no longer has the right to change
  // it. The conditional covers the whole chain, so the child exits with 0 just when both changes
  // and the check succeed, and _exit keeps it from removing the folder.
  if (child == 0) _exit(setgid(65534) == 0 && setuid(65534) == 0 && check() ? 0 : 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
