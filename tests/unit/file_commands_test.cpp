// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The files menu (F6) driven through the whole editor with key scripts,
// drive A and drive B temporary folders: load and merge, the document's
// name, saving with its question, delete, quit, and failures; the drive
// change and the area loader run alone.
#include "files/file_commands.h"

#include <gtest/gtest.h>

#include <fstream>

#include "files/area_loader.h"
#include "files/file_access.h"
#include "files/file_area.h"
#include "screen/character_screen.h"
#include "support/invariants.h"
#include "support/test_machine.h"
#include "text/line_layout.h"
#include "text/text_buffer.h"
#include "ui/message_line.h"

namespace fs = std::filesystem;

namespace {

// Scripts reach the items of the files menu by position: the drive item is first, each {Down} goes
// one further, and {Up} from the first item wraps round to quit, the last. A new order of the
// items would make these scripts run other commands. They stop where the command waits for its
// choice or answer, which the tests append.
const std::string kDrive = "{F6}{Enter}";
const std::string kCatalogue = "{F6}{Down}{Enter}";
const std::string kLoad = "{F6}{Down}{Down}{Enter}";
const std::string kSave = "{F6}{Down}{Down}{Down}{Enter}";
const std::string kDelete = "{F6}{Down}{Down}{Down}{Down}{Enter}";
const std::string kQuit = "{F6}{Up}{Enter}";

// Erases what the name field offers.
std::string erase(int n) {
  // One {Bksp} for each character to remove, so n must be at least the length of the offered name:
  // A:LETTRE takes 8.
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "{Bksp}";
  return keys;
}

// The NUL-ended text of a settings field.
std::string textOf(const Context& c, Field f) {
  // Reads byte by byte up to the first zero and has no other bound, so the field must really hold
  // a NUL-ended text. An empty field gives an empty string.
  std::string s;
  for (Pos p = c.s.pos(f); c.d.byte(p); ++p) s += char(c.d.byte(p));
  return s;
}

// Each call of run() starts a new editor, but the runs of one test share the folder behind drive
// B. A file saved or deleted by one run is therefore what the next run finds.
class FileCommands : public testing::Test {
 protected:
  std::unique_ptr<EditorRun> run(const std::string& keys, std::function<void(Machine&)> more = {}) {
    RunOptions options;
    // Drive B is mapped first, so the test's own setup can rely on it. That setup is captured by
    // value, because the options keep the function beyond this statement.
    options.setup = [this, more](Machine& m) {
      m.dos.mapDrive('B', b.path());
      if (more) more(m);
    };
    auto r = std::make_unique<EditorRun>(keys, options);
    // Checked after every run, so a test that looks only at a message still fails when its keys
    // leave the editor's state inconsistent or cause a fault in the data space.
    EXPECT_EQ(checkInvariants(r->c()), "");
    EXPECT_EQ(r->machine().data.faults(), 0u);
    return r;
  }
  std::string field(EditorRun& r, Field f) { return textOf(r.c(), f); }
  // A setup that puts a file on drive A before the program starts.
  static std::function<void(Machine&)> onDriveA(const std::string& name, const std::string& bytes) {
    // Name and bytes are captured by value, since the function runs after this call has returned.
    // The stream is a temporary: it is flushed and closed at the end of the statement, before the
    // program can open the file.
    return [=](Machine& m) { std::ofstream(*m.dos.hostPath("A:" + name), std::ios::binary) << bytes; };
  }
  static bool shows(const std::string& row, const std::string& text) { return row.find(text) != std::string::npos; }

  // A member of the fixture, so each test starts with an empty drive B.
  TempFolder b;
};

// The final carriage return belongs to the text in memory but not to the file: "AB\rCD" is
// written, and loading gives "AB\rCD\r" again.
TEST_F(FileCommands, SavedTextLoadsBackToTheSameBytes) {
  auto saved = run("AB{Enter}CD" + kSave + "B:PARAS{Enter}");
  EXPECT_EQ(b.read("PARAS.TXT"), "AB\rCD");
  // Both files hold the same bytes, so the result does not depend on which one the list offers
  // first.
  fs::copy_file(b.path() / "PARAS.TXT", b.path() / "COPY.TXT");
  auto loaded = run(kDrive + "{Right}{Enter}" + kLoad + "{Enter}");
  EXPECT_EQ(loaded->text(), "AB\rCD\r");
  EXPECT_EQ(loaded->row(0).find_first_not_of(' '), std::string::npos) << "no question for an empty text";
}

// The script ends at the question, so the row still shows it unanswered.
TEST_F(FileCommands, LoadingIntoAFilledTextAsksFirst) {
  b.write("ADD.TXT", "xyz");
  auto r = run("ab" + kDrive + "{Right}{Enter}" + kLoad + "{Enter}");
  EXPECT_TRUE(shows(r->row(0), "EFFACER CE QUI EXISTE DEJA ? (O/N) :"));
}

// The title takes the bare name, the file name keeps the drive, and neither keeps the extension.
TEST_F(FileCommands, YesReplacesTheTextAndTakesTheFilesName) {
  b.write("LETTRE.TXT", "Madame,");
  auto r = run("ab{Enter}cd" + kDrive + "{Right}{Enter}" + kLoad + "{Enter}O");
  EXPECT_EQ(r->text(), "Madame,\r");
  EXPECT_EQ(field(*r, Field::documentTitle), "LETTRE");
  EXPECT_EQ(field(*r, Field::textFileName), "B:LETTRE");
  EXPECT_TRUE(shows(r->row(1), "LETTRE"));
}

// {Left} puts the cursor between a and b, so the merge gives "axyzb". The "!" typed afterwards
// shows where the cursor was left: in front of the x. Enter must act like N, the answer that loses
// nothing.
TEST_F(FileCommands, NoOrEnterMergesAtTheCursorAndKeepsTheName) {
  b.write("ADD.TXT", "xyz");
  for (const char* answer : {"N", "{Enter}"}) {
    auto r = run("ab{Left}" + kDrive + "{Right}{Enter}" + kLoad + "{Enter}" + answer + "!");
    EXPECT_EQ(r->text(), "a!xyzb\r") << "the cursor stands on the first inserted byte";
    EXPECT_EQ(field(*r, Field::documentTitle), "");
    EXPECT_EQ(field(*r, Field::textFileName), "");
  }
}

// Only the carriage return ends a line; the line feed after it stays in the text as a character of
// its own.
TEST_F(FileCommands, LineFeedsLoadAsCharacters) {
  b.write("DOS.TXT", "a\r\nb");
  auto r = run(kDrive + "{Right}{Enter}" + kLoad + "{Enter}");
  EXPECT_EQ(r->text(), "a\r\nb\r");
}

// The size counts the final carriage return too, as text() includes it.
TEST_F(FileCommands, AFileLargerThanTheRoomLoadsWhatFitsAndSaysSo) {
  b.write("BIG.TXT", std::string(20000, 'x'));
  auto r = run(kDrive + "{Right}{Enter}" + kLoad + "{Enter}");
  EXPECT_EQ(r->text().size(), 16990u);
  EXPECT_TRUE(shows(r->row(0), "PLUS DE PLACE"));
}

TEST_F(FileCommands, TheNameFollowsLoadSaveAsAndDriveChange) {
  // Loaded as A:LETTRE, saved as B:LETTRE: the next save offers B:LETTRE.
  auto r = run(kLoad + "{Enter}" + kSave + erase(8) + "B:LETTRE{Enter}" + kSave, onDriveA("LETTRE.TXT", "texte"));
  EXPECT_EQ(b.read("LETTRE.TXT"), "texte");
  EXPECT_EQ(field(*r, Field::textFileName), "B:LETTRE");
  // Row 4 is where the save shows its name field, already filled with the offered name.
  EXPECT_TRUE(shows(r->row(4), "B:LETTRE"));
  // After a change to drive C the offered name follows the drive.
  auto c = run(kLoad + "{Enter}" + kDrive + "{Right}{Right}{Enter}" + kSave, onDriveA("LETTRE.TXT", "texte"));
  EXPECT_TRUE(shows(c->row(4), "C:LETTRE"));
}

// The list puts AJOUT before LETTRE, so {Down}{Enter} opens LETTRE and the second load takes
// AJOUT. The cursor is still at the start of the text, hence "ajouttexte".
TEST_F(FileCommands, AMergeKeepsTheNameOfTheDocumentOpenBefore) {
  auto r = run(kLoad + "{Down}{Enter}" + kLoad + "{Enter}N" + kSave, [](Machine& m) {
    onDriveA("AJOUT.TXT", "ajout")(m);
    onDriveA("LETTRE.TXT", "texte")(m);
  });
  EXPECT_EQ(r->text(), "ajouttexte\r");
  EXPECT_EQ(field(*r, Field::documentTitle), "LETTRE");
  EXPECT_TRUE(shows(r->row(1), "LETTRE"));
  EXPECT_TRUE(shows(r->row(4), "A:LETTRE")) << "the save offers the name from before the merge";
}

// A file merged at the start of a wrapped line: what of it fits goes up
// to the line above, as if it had been typed there.
TEST_F(FileCommands, AMergeAtALineStartLetsTheLineAboveTakeWhatFits) {
  // With 60 x, a space and 30 y the text is too long for a page of 78, so it wraps after the space
  // and leaves 17 cells free on the first line. "ab " fits there; 25 z do not. In the first case
  // the five spaces go up, while "ab" joins the y to make a word of 32 that must stay below.
  const std::string first(60, 'x'), second(30, 'y');
  const struct {
    const char* what;
    std::string merged, row2, row3;
  } cases[] = {
      {"spaces first", "     ab", first + "      ", "ab" + second},
      {"a short word", "ab ", first + " ab ", second},
      {"a word too long", std::string(25, 'z'), first + " ", std::string(25, 'z') + second},
  };
  for (const auto& k : cases) {
    // The {Down} between the two loads takes the cursor to the start of the wrapped line, where
    // the merge goes in.
    auto r = run(kLoad + "{Down}{Enter}{Down}" + kLoad + "{Enter}N", [&](Machine& m) {
      onDriveA("AJOUT.TXT", k.merged)(m);
      onDriveA("LETTRE.TXT", first + " " + second)(m);
    });
    EXPECT_EQ(r->text(), first + " " + k.merged + second + "\r") << k.what;
    // The row is UTF-8 and its frame character takes three bytes, so the text starts at byte 3,
    // not 1. One cell more than expected is compared, and it must be blank, so that a line that
    // took too much also fails.
    EXPECT_EQ(r->row(2).substr(3, k.row2.size() + 1), k.row2 + " ") << k.what;
    EXPECT_EQ(r->row(3).substr(3, k.row3.size() + 1), k.row3 + " ") << k.what;
    Context& c = r->c();
    // The cursor keeps its offset of 61 bytes even when part of the merged text has moved up to
    // the line above.
    EXPECT_EQ(c.doc().cursor(), c.doc().start() + first.size() + 1) << k.what << ": in front of the merged text";
  }
}

// Title and file name are separate fields: a new text empties the first and leaves the second,
// from which the save takes its offer.
TEST_F(FileCommands, NewTextDropsTheTitleButTheSaveOffersThePreviousName) {
  const std::string kNewText = "{F1}{Up}{Enter}";
  auto r = run(kLoad + "{Enter}" + kNewText + kSave, onDriveA("LETTRE.TXT", "texte"));
  EXPECT_EQ(r->text(), "\r");
  EXPECT_EQ(field(*r, Field::documentTitle), "");
  EXPECT_FALSE(shows(r->row(1), "LETTRE")) << "the frame shows no title";
  EXPECT_EQ(field(*r, Field::textFileName), "A:LETTRE");
  EXPECT_TRUE(shows(r->row(4), "A:LETTRE"));
}

// Each question waits with the cursor on the column where its answer is
// echoed.
TEST_F(FileCommands, QuestionsWaitOnTheirAnswerColumn) {
  b.write("OLD.TXT", "old");
  struct Case {
    std::string keys;
    const char* question;
    // A value for each question, not derived from its length: the first has 36 characters and
    // waits on column 37, the last has 37 and waits on 36.
    uint16_t column;
  };
  const Case cases[] = {
      {"ab" + kDrive + "{Right}{Enter}" + kLoad + "{Enter}", "EFFACER CE QUI EXISTE DEJA ? (O/N) :", 37},
      {kDrive + "{Right}{Enter}" + kDelete + "{Enter}", "EFFACEMENT DU FICHIER ? (O/N) :", 32},
      {kQuit, "ETES-VOUS SUR DE QUITTER ? (O/N) : ", 36},
      {"new" + kSave + "B:OLD{Enter}", "FICHIER EXISTANT - L'EFFACER? (O/N) :", 36},
  };
  for (const Case& k : cases) {
    auto r = run(k.keys);
    // Searching backwards from position 0 can match only at the start of the row, so the question
    // must begin in the first cell.
    EXPECT_EQ(r->row(0).rfind(k.question, 0), 0u) << k.question;
    EXPECT_EQ(screenRow(r->c()), 0) << k.question;
    EXPECT_EQ(screenColumn(r->c()), k.column) << k.question;
  }
}

// Five steps lead from A to F, and the two further {Right} must not wrap or go past it. {Left} on
// A stays there, and {Esc} drops a choice already moved to B.
TEST_F(FileCommands, DriveLettersStayWithinAToF) {
  auto low = run(kDrive + "{Left}{Enter}");
  EXPECT_EQ(low->c().s.byte(Field::currentDrive), 'A');
  auto high = run(kDrive + "{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Enter}");
  EXPECT_EQ(high->c().s.byte(Field::currentDrive), 'F');
  auto kept = run(kDrive + "{Right}{Esc}");
  EXPECT_EQ(kept->c().s.byte(Field::currentDrive), 'A');
}

// The remembered names that carry a drive follow the new drive; an empty
// one stays empty.
TEST(DriveCommand, TheRememberedNamesFollowTheNewDrive) {
  // The dictionary's name starts on B although the drive in use is A: the new letter replaces
  // whatever letter a name carries, not just the old drive's.
  EngineRig rig;
  Context& c = rig.c();
  c.s.setText(Field::textFileName, "A:LETTRE");
  c.s.setText(Field::dictionaryFileName, "B:LEXIQUE");
  c.s.setText(Field::outlineFileName, "");
  ASSERT_TRUE(rig.run("{Right}{Right}{Enter}", driveCommand));
  EXPECT_EQ(c.s.byte(Field::currentDrive), 'C');
  EXPECT_EQ(textOf(c, Field::textFileName), "C:LETTRE");
  EXPECT_EQ(textOf(c, Field::dictionaryFileName), "C:LEXIQUE");
  EXPECT_EQ(textOf(c, Field::outlineFileName), "");
}

// A whole file read into an area: the bytes below the limit, the NUL after
// them, "PLUS DE PLACE" only when a byte is left over.
TEST(LoadIntoArea, FillsUpToTheLimitAndReportsOnlyWhatIsLeftOver) {
  struct Case {
    size_t fileSize;
    size_t stored;
    bool noRoom;
  };
  constexpr uint16_t kRoom = 100;
  for (Case k :
       {Case{0, 0, false}, Case{99, 99, false}, Case{100, 100, false}, Case{101, 100, true}, Case{5000, 100, true}}) {
    EngineRig rig;
    Context& c = rig.c();
    std::ofstream(*c.m.dos.hostPath("A:AREA.BIN"), std::ios::binary) << std::string(k.fileSize, 'x');
    Pos start = c.mem.workBuffer;
    // The filler covers one byte more than the room, because with 100 bytes stored the NUL stands
    // on the limit itself. A zero found there must then have been written by the loader.
    c.d.fill(start, kRoom + 1u, 0xEE);
    // Reset so that the flag read below can come only from this load; the beeps are compared with
    // an earlier count for the same reason.
    c.s.setWord(Field::messageShown, 0);
    uint32_t beeps = rig.beeps();
    Pos nul = loadIntoArea(c, placeName(c, "A:AREA.BIN"), start, Pos(start + kRoom));
    EXPECT_EQ(nul, start + k.stored) << k.fileSize;
    EXPECT_EQ(c.d.byte(nul), 0) << k.fileSize;
    // With nothing stored, the byte before the NUL lies outside the area and says nothing.
    if (k.stored > 0) {
      EXPECT_EQ(c.d.byte(nul - 1u), 'x') << k.fileSize;
    }
    EXPECT_EQ(rig.beeps() - beeps, k.noRoom ? 1u : 0u) << k.fileSize;
    EXPECT_EQ(c.s.flag(Field::messageShown), k.noRoom) << k.fileSize;
  }
  // A file that cannot be opened gives 0 instead of an address, which sets it apart from an empty
  // file, whose result is the start of the area.
  EngineRig rig;
  uint32_t beeps = rig.beeps();
  EXPECT_EQ(loadIntoArea(rig.c(), placeName(rig.c(), "A:MISSING.BIN"), rig.c().mem.workBuffer,
                         Pos(rig.c().mem.workBuffer + kRoom)),
            0);
  EXPECT_EQ(rig.beeps(), beeps) << "no message for a file that cannot be opened";
}

// The title stays empty after a refusal: the document takes the typed name only once the save has
// been done.
TEST_F(FileCommands, ReplacingAskedAndRefusedChangesNothing) {
  b.write("OLD.TXT", "old");
  for (const char* answer : {"N", "{Enter}"}) {
    auto r = run("new" + kSave + "B:OLD{Enter}" + answer);
    EXPECT_EQ(b.read("OLD.TXT"), "old");
    EXPECT_EQ(field(*r, Field::documentTitle), "");
  }
  auto r = run("new" + kSave + "B:OLD{Enter}O");
  EXPECT_EQ(b.read("OLD.TXT"), "new");
  EXPECT_EQ(field(*r, Field::documentTitle), "OLD");
}

TEST_F(FileCommands, TheQuestionIsAskedOnTheMessageLine) {
  b.write("OLD.TXT", "old");
  auto r = run("new" + kSave + "B:OLD{Enter}");
  EXPECT_TRUE(shows(r->row(0), "FICHIER EXISTANT - L'EFFACER? (O/N) :"));
}

// The new text has 10 bytes and the disk room for 4, so the write fails after the user has agreed
// to replace the file. Its old bytes must survive, and the count of one file shows that no partial
// copy is left beside it.
TEST_F(FileCommands, AFailedSaveKeepsTheOldFileAndTheName) {
  b.write("OLD.TXT", "old bytes");
  auto r = run("a new text" + kSave + "B:OLD{Enter}O", [](Machine& m) { m.dos.freeSpace = 4; });
  EXPECT_EQ(b.read("OLD.TXT"), "old bytes");
  EXPECT_TRUE(shows(r->row(0), "PROBLEME DE DISQUE"));
  EXPECT_EQ(field(*r, Field::documentTitle), "");
  EXPECT_EQ(r->beeps(), 2u) << "the title line's beep and one warning";
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(b.path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(FileCommands, NamesThatTryToLeaveTheDriveSaveNothing) {
  TempFolder outside;
  // Drive B is a folder inside the temporary one, so a file written one level up still lands where
  // the recursive count finds it.
  fs::path inner = outside.path() / "DRIVE";
  fs::create_directory(inner);
  // Parent steps, folders, an absolute path, a second drive letter and control characters, with
  // both kinds of slash. Each follows "B:", so the name itself has to be refused.
  for (const char* name : {"../OUT", "..\\OUT", "SUB/OUT", "/TMP/X", "\\OUT", "C:OUT", "OUT{^A}", "{Tab}OUT"}) {
    RunOptions options;
    options.setup = [&](Machine& m) { m.dos.mapDrive('B', inner); };
    EditorRun r("text" + kSave + "B:" + name + "{Enter}", options);
    EXPECT_TRUE(shows(r.row(0), "PROBLEME DE DISQUE")) << name;
  }
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::recursive_directory_iterator(outside.path())) ++entries;
  EXPECT_EQ(entries, 1) << "only the drive's own, empty, folder";
}

TEST_F(FileCommands, TheCatalogueAndAnEmptyListChangeNothing) {
  b.write("A.TXT", "a");
  for (const char* leave : {"{Esc}", "{Enter}"}) {
    auto r = run("ab" + kDrive + "{Right}{Enter}" + kCatalogue + leave);
    EXPECT_EQ(r->text(), "ab\r");
    EXPECT_FALSE(shows(r->row(3), "A ")) << "the list is wiped by the redraw";
  }
  // With the drive empty, Enter in the list yields an empty name. The load must then stop before
  // its question, although the text is not empty.
  fs::remove(b.path() / "A.TXT");
  auto r = run("ab" + kDrive + "{Right}{Enter}" + kLoad + "{Enter}");
  EXPECT_EQ(r->text(), "ab\r");
  EXPECT_EQ(r->row(0).find_first_not_of(' '), std::string::npos) << "no question for an empty name";
}

TEST_F(FileCommands, DeleteAsksAndRemovesTheChosenFile) {
  b.write("A.TXT", "a");
  b.write("B.TXT", "b");
  // The order of the three runs matters, as they share the folder: the first refuses with Enter,
  // the second stops at the question, and only the third deletes. {Down} picks B.TXT, so A.TXT
  // shows that the choice was followed.
  auto kept = run(kDrive + "{Right}{Enter}" + kDelete + "{Down}{Enter}{Enter}");
  EXPECT_TRUE(fs::exists(b.path() / "B.TXT"));
  auto r = run(kDrive + "{Right}{Enter}" + kDelete + "{Down}{Enter}");
  EXPECT_TRUE(shows(r->row(0), "EFFACEMENT DU FICHIER ? (O/N) :"));
  auto gone = run(kDrive + "{Right}{Enter}" + kDelete + "{Down}{Enter}O");
  EXPECT_FALSE(fs::exists(b.path() / "B.TXT"));
  EXPECT_TRUE(fs::exists(b.path() / "A.TXT"));
}

// Unlike a load, a delete with an empty name still asks; the O lets it go on and fail on the disk.
// {Esc} leaves the list before any question.
TEST_F(FileCommands, DeleteOnAnEmptyListEndsWithADiskProblem) {
  auto r = run(kDrive + "{Right}{Enter}" + kDelete + "{Enter}O");
  EXPECT_TRUE(shows(r->row(0), "PROBLEME DE DISQUE"));
  auto esc = run(kDrive + "{Right}{Enter}" + kDelete + "{Esc}");
  EXPECT_EQ(esc->row(0).find_first_not_of(' '), std::string::npos);
}

// Running out of keys while the editor waits gives scriptEnd, which proves that it kept running.
// After the O the remaining keys must not reach the text.
TEST_F(FileCommands, QuitAnsweredWithEnterKeepsRunningAndWithOEndsWithZero) {
  auto stays = run("ab" + kQuit + "{Enter}cd");
  EXPECT_EQ(stays->exit().reason, ExitReason::scriptEnd);
  EXPECT_EQ(stays->text(), "abcd\r");
  auto quits = run("ab" + kQuit + "O" + "never typed");
  EXPECT_EQ(quits->exit().reason, ExitReason::programExit);
  EXPECT_EQ(quits->exit().code, 0);
  EXPECT_EQ(quits->text(), "ab\r");
  EXPECT_EQ(quits->machine().display.mode(), 3) << "the video mode found at start";
}

TEST_F(FileCommands, TheCatalogueListStopsBeforeItOverflowsTheWorkBuffer) {
  // Starting at 1000 keeps each name at eight characters, so 300 of them need far more than a few
  // hundred bytes of list.
  for (int i = 0; i < 300; ++i) b.write("NAME" + std::to_string(1000 + i) + ".TXT", "");
  auto r = run(kDrive + "{Right}{Enter}" + kCatalogue);
  Pos list = r->c().mem.workBuffer;
  int names = r->machine().data.byte(list);
  // The list is a count byte, then names each ended by a line feed, then a NUL. The lower bound
  // makes sure that a good part of the files was listed, so the checks below do not pass on an
  // almost empty list.
  EXPECT_GT(names, 80);
  int lineFeeds = 0;
  Pos p = Pos(list + 1);
  for (; r->machine().data.byte(p); ++p) lineFeeds += r->machine().data.byte(p) == 10;
  EXPECT_EQ(lineFeeds, names);
  // The closing NUL counts as well: it has to lie inside the work buffer.
  EXPECT_LT(p, list + r->c().mem.workBufferSize);
}

TEST_F(FileCommands, ShortNamesNeverOverflowTheCountByte) {
  const std::string symbols = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Names counted in base 36: 0 to Z for the first 36, then two characters, from "10" for 36 to
  // "8B" for 299. They are distinct and as short as possible, so the count byte reaches its limit
  // of 255 before the buffer is full.
  for (int i = 0; i < 300; ++i)
    b.write((i < 36 ? std::string(1, symbols[i]) : std::string{symbols[i / 36], symbols[i % 36]}) + ".TXT", "");
  auto r = run(kDrive + "{Right}{Enter}" + kCatalogue);
  EXPECT_EQ(r->machine().data.byte(r->c().mem.workBuffer), 255);
}

// A text file loaded at the cursor leaves the data space exactly as
// reading and inserting its bytes one by one does, up to the room the text
// area and the line table leave.
TEST(LoadTextFile, GivesWhatInsertingEachByteInTurnGives) {
  // The slow way that serves as the reference. It reads into the scratch byte and shows the
  // waiting message as well, because the comparison covers the whole data space and not just the
  // text.
  auto byteByByte = [](Context& c, Pos name) {
    DosResult opened = c.m.dos.open(name);
    showMessage(c, Field::textPleaseWait);
    Pos byte = Pos(c.mem.scratch + file_area::readByte);
    bool refused = false;
    // Ends on a refused insert, a failed read or a read of zero bytes, which is the end of the
    // file.
    for (DosResult got; !refused && (got = c.m.dos.read(opened.value, byte, 1)).ok && got.value;)
      refused = !insertChar(c, c.d.byte(byte));
    c.m.dos.close(opened.value);
    // After a refusal the message line is left alone, so that the report of the missing room
    // stays.
    if (!refused) clearMessage(c);
  };
  std::string lines;
  // A carriage return after every seventh entry and spaces between the others, so the file brings
  // both paragraph ends and lines that have to wrap.
  for (int i = 0; i < 300; ++i) lines += "ligne " + std::to_string(i) + (i % 7 ? " " : "\r");
  struct Case {
    const char* what;
    std::string text;  // with its final carriage return
    // Counted back from the position after the last byte: 1 is the final carriage return. In
    // "merged inside" the text has 21 bytes, and 9 back is the s of "trois".
    int cursorFromEnd;
    std::string file;
    int roomLeft;   // the limit moved down to end + roomLeft, when not 0
    int line = -1;  // the cursor's line, when it is below the text
  };
  const Case cases[] = {
      {"empty text", "\r", 1, "abc\rdef", 0},
      {"empty file", "abc\r", 2, "", 0},
      {"merged inside", "un deux trois\rquatre\r", 9, lines, 0},
      {"every byte value", "x\r", 2, std::string("\0\1\r\n\x1a\xff", 6), 0},
      {"beyond the limit", "un\r", 1, lines, 50},
      {"exactly the room", "un\r", 1, std::string(40, 'z'), 50},
      {"a larger file than the area", "\r", 1, std::string(70000, 'w'), 0},
      {"the table full", std::string(1000, '\r') + "\r", 1, "abc", 0},
      {"the cursor on line 999", std::string(999, '\r') + "ab\r", 1, "cd\ref", 0},
      {"the cursor on line 998", std::string(998, '\r') + "ab\r", 1, "cd\ref", 0},
      {"the cursor below the text on line 999", std::string(999, '\r'), 1, "cd\ref", 0, 999},
  };
  for (const Case& k : cases) {
    DataSpace results[2];
    for (int way = 0; way < 2; ++way) {
      // A new rig for each way, so both start from the same bytes and any difference comes from
      // the loading.
      EngineRig rig;
      Context& c = rig.c();
      rig.setText(k.text);
      TextBufferRef doc = c.doc();
      doc.setCursor(Pos(doc.end() - k.cursorFromEnd));
      // Moving the cursor does not by itself update the line it is on, so this must come before
      // the load; a line given by the case is then set over the result.
      relocateCursor(c);
      if (k.line >= 0) c.s.setWord(Field::currentLine, uint16_t(k.line));
      if (k.roomLeft) doc.setLimit(Pos(doc.end() + k.roomLeft));
      c.m.dos.serveFile("A:F.TXT", {reinterpret_cast<const uint8_t*>(k.file.data()), k.file.size()});
      Pos name = placeName(c, "A:F.TXT");
      if (way == 0)
        loadTextFile(c, name);
      else
        byteByByte(c, name);
      // Copied because the rig and its data space are gone at the end of this pass.
      results[way] = c.d;
    }
    EXPECT_EQ(results[0].faults(), 0u) << k.what;
    // Compares everything, including settings, line table and scratch bytes, so a leftover the
    // user would never see also counts as a difference.
    EXPECT_TRUE(std::equal(results[0].view(0, DataSpace::kSize),
                           results[0].view(0, DataSpace::kSize) + DataSpace::kSize,
                           results[1].view(0, DataSpace::kSize)))
        << k.what;
  }
}

}  // namespace

// The document given at start (`editeur FILE`): a load cut short keeps its
// "PLUS DE PLACE" on the message line in place of the title line.
TEST_F(FileCommands, TheFirstDocumentCutShortSaysSoAtStart) {
  // The command line names the file without its extension, and PETIT.TXT is found. A document that
  // fits leaves the title line in place, which is the contrast to the second run.
  auto whole = run("", [](Machine& m) {
    onDriveA("PETIT.TXT", "abc")(m);
    m.dos.commandTail = "A:PETIT";
  });
  EXPECT_EQ(whole->text(), "abc\r");
  EXPECT_TRUE(shows(whole->row(0), "L'ALMADRIN")) << whole->row(0);
  auto cut = run("", [](Machine& m) {
    onDriveA("BIG.TXT", std::string(20000, 'x'))(m);
    m.dos.commandTail = "A:BIG";
  });
  EXPECT_EQ(cut->text().size(), 16990u);
  EXPECT_TRUE(shows(cut->row(0), "PLUS DE PLACE")) << cut->row(0);
}
