// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The configuration program's command line and text form, and the editors
// started with the files it writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "reglo/command_line.h"
#include "reglo/record_image.h"
#include "reglo/reglo_program.h"
#include "reglo/text_form.h"
#include "support/test_machine.h"

namespace {

namespace fs = std::filesystem;

// Runs reglo's command line in a folder; the exit code, and what it wrote
// on its error stream.
struct Reglo {
  int code;
  // err is not kept for failures: a --set that succeeds can also write there, such as which
  // program reads the layout or where the previous version went, so a test checks the code and the
  // text apart.
  std::string out, err;
};

// The command line is run inside the test's own process and finds REGLAGE.VAR through the current
// folder. That folder belongs to the whole process, so it is put back before returning; otherwise
// later relative paths would resolve inside this test's folder.
Reglo reglo(const TempFolder& folder, std::vector<std::string> args) {
  fs::path before = fs::current_path();
  fs::current_path(folder.path());
  std::ostringstream out, err;
  int code = runCommandLine(args, out, err);
  fs::current_path(before);
  return {code, out.str(), err.str()};
}

// Built from the two iterators rather than from a C string, so zero bytes inside a record are kept
// and the result compares byte for byte with a file read back.
std::string text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The options hold the edition by address, so the edition passed must outlive the run that uses
// them.
RunOptions withSettings(const std::string& bytes, const Edition& edition) {
  RunOptions o;
  o.settings = bytes;
  o.withSettings = true;
  o.edition = &edition;
  return o;
}

// The columns of the text (from 0) where the first row of the text window
// shows the margin mark.
std::vector<int> marksOnFirstRow(EditorRun& run) {
  std::vector<int> found;
  // The two columns taken off are the window's frame: a width of 80 leaves 78 columns, numbered 0
  // to 77 here and found at screen columns 1 to 78, hence the 1 + column below. A page width of 60
  // puts the mark at column 60, just after the page's last column.
  int inside = run.c().s.textWindow().width() - 2;
  for (int column = 0; column < inside; ++column)
    if (cells(run.row(2), 1 + column, 1) == "║") found.push_back(column);
  return found;
}

TEST(RegloCommandLine, SetInAnEmptyFolderMakesEditeursFile) {
  TempFolder folder;
  // With no file to start from, the record begins as the built-in one and only the two named
  // fields differ.
  Reglo r = reglo(folder, {"--set", "savedDocument.pageWidth=60", "tabWidth=3"});
  ASSERT_EQ(r.code, 0) << r.err;
  // The note comes with exit code 0: nothing was refused, but no --layout was given and the file
  // suits only one of the programs.
  EXPECT_EQ(r.err,
            "reglo: REGLAGE.VAR is made for editeur (3766 bytes); editeur101 and utilitaires read one made "
            "with --layout=1764\n");
  std::string file = folder.read("REGLAGE.VAR");
  ASSERT_EQ(file.size(), 3766u);
  // The file is judged by what the editor does with it: a tab width of 3 turns {Tab}x into three
  // blanks and an x, and the page width moves the margin mark to 60.
  EditorRun run("{Tab}x", withSettings(file, edition102()));
  EXPECT_EQ(run.text(), "   x\r");
  EXPECT_EQ(marksOnFirstRow(run), std::vector<int>{60});
}

// As the screens' saves: the version replaced is kept as .REGLAGE.VAR.bak,
// unless --no-backup.
TEST(RegloCommandLine, SetKeepsTheVersionItReplaces) {
  TempFolder folder;
  ASSERT_EQ(reglo(folder, {"--set", "tabWidth=3"}).code, 0);
  EXPECT_FALSE(fs::exists(folder.path() / ".REGLAGE.VAR.bak")) << "nothing replaced";
  std::string first = folder.read("REGLAGE.VAR");
  Reglo again = reglo(folder, {"--set", "tabWidth=4"});
  EXPECT_EQ(again.err, "reglo: the previous REGLAGE.VAR is kept in .REGLAGE.VAR.bak\n");
  EXPECT_EQ(folder.read(".REGLAGE.VAR.bak"), first);
  std::string second = folder.read("REGLAGE.VAR");
  // The backup is left alone as well as not made: it still holds the first version (tab width 3),
  // not the second (4).
  EXPECT_EQ(reglo(folder, {"--no-backup", "--set", "tabWidth=5"}).err, "");
  EXPECT_EQ(folder.read(".REGLAGE.VAR.bak"), first);
  // Shows that the third save did take place; without this, an unchanged backup would also fit a
  // command that wrote nothing.
  EXPECT_NE(folder.read("REGLAGE.VAR"), second);
}

TEST(RegloCommandLine, Layout1764IsReadByEditeur101) {
  TempFolder folder;
  // This layout's built-in video mode is 4, where a page is at most 38 wide, so a width of 60 is
  // accepted only with videoMode=6 beside it. The window width of 80 checked below confirms the
  // mode reached the editor.
  Reglo r = reglo(folder, {"--layout=1764", "--set", "videoMode=6", "savedDocument.pageWidth=60", "tabWidth=3"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::string file = folder.read("REGLAGE.VAR");
  ASSERT_EQ(file.size(), 1764u);
  EditorRun run("{Tab}x", withSettings(file, edition101()));
  EXPECT_EQ(run.text(), "   x\r");
  EXPECT_EQ(run.c().s.textWindow().width(), 80);
  EXPECT_EQ(marksOnFirstRow(run), std::vector<int>{60});
}

// The accent goes in as UTF-8, is stored as a single code page 437 byte and is read back from the
// screen as UTF-8. The lengths given to cells count characters, not bytes: "Aller à une page" is
// 16 of them, though 17 bytes in UTF-8.
TEST(RegloCommandLine, MenuTextReachesEditeursMenu) {
  TempFolder folder;
  Reglo r =
      reglo(folder, {"--set", "menuSearch=\"Aller \xC3\xA0 une page\" \"Chercher un mot\" \"Chercher et remplacer\""});
  ASSERT_EQ(r.code, 0) << r.err;
  EditorRun run("{F2}", withSettings(folder.read("REGLAGE.VAR"), edition102()));
  EXPECT_EQ(cells(run.row(3), 5, 16), "Aller à une page");
  EXPECT_EQ(cells(run.row(4), 5, 15), "Chercher un mot");
}

TEST(RegloCommandLine, RefusalsLeaveTheFileUntouched) {
  struct Case {
    std::vector<std::string> args;
    // A part of the error text, looked for anywhere in it, so the wording around it may change
    // freely.
    std::string message;
  };
  // Some values are refused only against other fields. A tab width of 16 is within its own 1 to 20
  // but not within a page of 15, and videoMode=4 alone fails because the file's page width of 78
  // exceeds that mode's 38. So the record is judged as a whole, besides each assignment.
  const Case cases[] = {
      {{"--set", "pageWidth=60"}, "did you mean savedDocument.pageWidth?"},
      {{"--set", "nothing=1"}, "no field named 'nothing'"},
      {{"--set", "tabWidth"}, "is not NAME=VALUE"},
      {{"--set", "tabWidth=21"}, "tabWidth: 21 is outside 1 to 20"},
      {{"--set", "savedDocument.pageWidth=15", "tabWidth=16"}, "tabWidth = 16 is outside 1 to 15"},
      {{"--set", "videoMode=4"}, "savedDocument.pageWidth = 78 is outside 10 to 38"},
      {{"--set", "videoMode=5"}, "only 6 (80 columns) or 4 (40 columns)"},
      {{"--set", "savedDocument.pageWidth=79"}, "79 is outside 10 to 78"},
      {{"--set", "copies=-1"}, "is outside 1 to 5"},
      {{"--set", "leftMargin=300"}, "300 is outside 0 to 30"},
      {{"--set", "currentDrive=G"}, "G is outside A to F"},
      {{"--set", "textColour=4"}, "the colour (low byte) goes from 0 to 3"},
      {{"--set", "doubleFrame=1 2 3"}, "six character codes are expected"},
      {{"--set", "doubleFrame=1 2 3 4 5 256"}, "256 is outside 0 to 255"},
      {{"--set", "titleLine=" + std::string(38, 'x')}, "38 characters, the field takes at most 37"},
      {{"--set", "titleLine=\"abc"}, "closing double quote is missing"},
      {{"--set", "titleLine=\"a\\x00b\""}, "cannot hold the byte 0"},
      {{"--set", "titleLine=\xE2\x82\xAC"}, "has no code page 437 form"},
      {{"--set", "menuSearch=\"a\" \"b\""}, "2 items given, the menu has 3"},
      {{"--set", "menuSearch=\"a\" \"b\" \"" + std::string(26, 'c') + "\""}, "a menu shows at most 25"},
      {{"--layout=2000", "--set"}, "--layout wants 3766"},
      {{"--show", "--set"}, "either --show or --set"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    // A valid file of editeur's is there first, so that each refusal is due to the arguments and
    // not to the file, and an untouched file can be told from one written again with other values.
    folder.write("REGLAGE.VAR", text(RecordImage(edition102()).bytes()));
    std::string before = folder.read("REGLAGE.VAR");
    Reglo r = reglo(folder, c.args);
    EXPECT_NE(r.code, 0) << c.args.back();
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(folder.read("REGLAGE.VAR"), before) << c.args.back();
  }
}

TEST(RegloCommandLine, ShowPrintsTheRecordAsText) {
  TempFolder folder;
  Reglo r = reglo(folder, {"--show"});
  ASSERT_EQ(r.code, 0) << r.err;
  // Showing only reads: with no file it prints the built-in values and must not create one.
  EXPECT_FALSE(fs::exists(folder.path() / "REGLAGE.VAR"));
  // Each expected line ends with its newline, so the whole value must match: "tabWidth = 5" would
  // not be satisfied by 50. Control characters are expected as \x escapes, the form that --set
  // accepts.
  for (const char* line :
       {"videoMode = 6\n", "savedDocument.pageWidth = 78\n", "tabWidth = 5\n", "currentDrive = A\n",
        "titleLine = \"L'ALMADRIN            V 1.02 10/06/87\"\n", "doubleFrame = 201 187 200 188 186 205\n",
        "menuSelection = \"S\xC3\xA9lectionner\" \"Copier\" \"Couper\" \"Coller\"\n",
        "textArrowsThenEnter = \"\\x1b OU \\x1a  PUIS ENTREE\"\n", "printerPort.density = 1\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line;
  Reglo small = reglo(folder, {"--show", "--layout=1764"});
  EXPECT_NE(small.out.find("promptSearch = \"QUEL MOT ?\"\n"), std::string::npos);
  EXPECT_NE(small.out.find("videoMode = 4\n"), std::string::npos);
}

// Every line that --show prints, given back to --set, makes the same bytes.
TEST(RegloTextForm, ShowAndSetRoundTrip) {
  for (const Edition* e : {&edition102(), &edition101()}) {
    RecordImage image(*e);
    Settings& s = image.settings();
    // The title mixes an accent, a double quote, a backslash and a control character, the cases
    // where the text form has to convert or escape.
    ASSERT_EQ(applyAssignment(s, "titleLine=\"Caf\xC3\xA9 \\\" \\\\ \\x01\""), "");
    ASSERT_EQ(applyAssignment(s, "copies=3"), "");
    std::vector<uint8_t> bytes = image.bytes();
    // The second record starts from built-in values, without the new title and the three copies,
    // so equal bytes at the end prove that the printed lines carried both.
    RecordImage other(*e);
    std::istringstream lines(showRecord(s));
    for (std::string line; std::getline(lines, line);) ASSERT_EQ(applyAssignment(other.settings(), line), "") << line;
    EXPECT_EQ(other.bytes(), bytes) << e->programName;
    EXPECT_EQ(recordProblem(s), "");
  }
}

TEST(RegloCommandLine, FileOfAnotherSizeIsRefused) {
  TempFolder folder;
  // A record's layout is known by its length, 3766 or 1764 bytes; 1000 is neither, so the command
  // must stop before writing.
  folder.write("REGLAGE.VAR", std::string(1000, 'x'));
  Reglo r = reglo(folder, {"--set", "tabWidth=3"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("1000 bytes"), std::string::npos) << r.err;
  EXPECT_EQ(folder.read("REGLAGE.VAR"), std::string(1000, 'x'));
}

TEST(RegloCommandLine, LayoutConvertsAndKeepsWhatWasChanged) {
  TempFolder folder;
  ASSERT_EQ(reglo(folder, {"--set", "tabWidth=3", "titleLine=MON TITRE",
                           "menuPageLayout=\"Largeur\" \"Longueur\" "
                           "\"Tabulation\" \"Justification\" \"Compression\" \"Nouveau texte\""})
                .code,
            0);
  // No assignment is given, only the file's name, so this save does nothing but convert.
  Reglo r = reglo(folder, {"--layout=1764", "--set", "REGLAGE.VAR"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::string file = folder.read("REGLAGE.VAR");
  ASSERT_EQ(file.size(), 1764u);
  // Without --layout, the layout shown is the file's own. Changed values are carried over (tab
  // width 3, the title), while values still at editeur's built-in ones become those of the new
  // layout: page width 78 turns into 38. The six menu items given are kept and the seventh, which
  // only this layout has, is its built-in text.
  Reglo shown = reglo(folder, {"--show"});
  for (const char* line : {"tabWidth = 3\n", "titleLine = \"MON TITRE\"\n", "videoMode = 4\n",
                           "savedDocument.pageWidth = 38\n", "promptSearch = \"QUEL MOT ?\"\n",
                           "menuPageLayout = \"Largeur\" \"Longueur\" \"Tabulation\" \"Justification\" \"Compression\" "
                           "\"Nouveau texte\" \"Changer de mode\"\n"})
    EXPECT_NE(shown.out.find(line), std::string::npos) << line;
  EditorRun run("", withSettings(file, edition101()));
  EXPECT_EQ(cells(run.row(0), 0, 9), "MON TITRE");
}

// Row 0, the message line, without its trailing blanks.
std::string messageLine(EditorRun& run) {
  std::string row = run.row(0);
  // On a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the result is an
  // empty string. Trimming also drops the blank after a question's colon, which is why the
  // expected messages end at the colon.
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

// A null settings pointer means a start without REGLAGE.VAR. The null given to startReglo says
// that no other program started it.
RunOptions regloScreens(const std::string* settings = nullptr) {
  RunOptions o;
  o.edition = &editionReglo();
  o.start = [](Context& c) { startReglo(c, nullptr); };
  if (settings) o.settings = *settings, o.withSettings = true;
  return o;
}

TEST(RegloScreens, EscAsksBeforeLeavingWithoutWriting) {
  EditorRun stays("{Down}{Down}{Enter}60{Enter}{Esc}N", regloScreens());
  // scriptEnd means that the keys ran out while the program was still waiting, so N did not leave
  // it; the row and the 60 checked next show that the change was kept too.
  EXPECT_EQ(stays.exit().reason, ExitReason::scriptEnd);
  EXPECT_EQ(cells(stays.row(4), 1, 20), "\xE2\x96\xBA LARGEUR DE PAGE   ");
  EXPECT_EQ(cells(stays.row(4), 34, 2), "60");

  EditorRun asked("{Down}{Down}{Enter}60{Enter}{Esc}", regloScreens());
  EXPECT_EQ(cells(asked.row(0), 0, 35), "QUITTER SANS ENREGISTRER ? (O/N) : ");

  EditorRun leaves("{Down}{Down}{Enter}60{Enter}{Esc}O", regloScreens());
  EXPECT_EQ(leaves.exit().reason, ExitReason::programExit);
  EXPECT_EQ(leaves.exit().code, 0);
  EXPECT_FALSE(fs::exists(leaves.driveA().path() / "REGLAGE.VAR"));
}

// Nothing is asked once all is saved, nor when the values are back to those
// of the file.
TEST(RegloScreens, EscLeavesAtOnceWhenNothingIsUnsaved) {
  // The last stream returns to 78 by typing it: unsaved changes are found by comparing values, not
  // by remembering that a field was edited. Had a question been asked, the run would end with
  // scriptEnd instead.
  for (const char* keys :
       {"{Esc}", "{Down}{Down}{Enter}60{Enter}{F10}{Esc}", "{Down}{Down}{Enter}60{Enter}{Enter}78{Enter}{Esc}"}) {
    EditorRun run(keys, regloScreens());
    EXPECT_EQ(run.exit().reason, ExitReason::programExit) << keys;
  }
}

// The layout of the program that started reglo for a new file; the
// layout of the file found otherwise; a question before a save changes a
// file's layout or writes one that program would misread.
TEST(RegloScreens, TheLayoutFollowsTheFileAndTheProgramThatStartedReglo) {
  using Start = void (*)(Context&);
  Start alone = [](Context& c) { startReglo(c, nullptr); };
  Start fromUtilitaires = [](Context& c) { startReglo(c, &editionUtilities()); };
  const std::string editeurs = text(RecordImage(edition102()).bytes());
  const std::string editeur101s = text(RecordImage(edition101()).bytes());
  const struct {
    const char* name;
    Start start;
    const std::string* file;  // REGLAGE.VAR at the start, if any
    // The first row, chosen at the start, is the layout, so {Enter} switches it and {F10} then
    // saves. Streams that stop at a question check its text, and those ending in N or O check each
    // answer.
    std::string keys, message;
    size_t written;  // the size of REGLAGE.VAR at the end; 0: none, or the file as it was
  } cases[] = {
      {"alone, editeur's", alone, nullptr, "{F10}", "REGLAGE.VAR ENREGISTRE", 3766},
      {"from utilitaires, utilitaires'", fromUtilitaires, nullptr, "{F10}", "REGLAGE.VAR ENREGISTRE", 1764},
      {"alone, the file's", alone, &editeur101s, "{Down}{Enter}{F10}", "REGLAGE.VAR ENREGISTRE", 1764},
      {"a file's layout changed: asked", alone, &editeurs, "{Enter}{F10}",
       "REGLAGE.VAR DE editeur DEVIENT CELUI DE editeur101 ET utilitaires ? (O/N) :", 0},
      {"a file's layout changed: no", alone, &editeurs, "{Enter}{F10}N", "REGLO  CONFIGURATION DE L'ALMADRIN", 0},
      {"a file's layout changed: yes", alone, &editeurs, "{Enter}{F10}O", "REGLAGE.VAR ENREGISTRE", 1764},
      {"from utilitaires, editeur's file shown in its layout", fromUtilitaires, &editeurs, "",
       "REGLAGE.VAR ETAIT POUR editeur : MONTRE POUR editeur101 ET utilitaires", 0},
      {"from utilitaires, editeur's file: asked", fromUtilitaires, &editeurs, "{F10}",
       "REGLAGE.VAR DE editeur DEVIENT CELUI DE editeur101 ET utilitaires ? (O/N) :", 0},
      {"from utilitaires, editeur's layout written: asked", fromUtilitaires, nullptr, "{Enter}{F10}",
       "utilitaires LIRAIT MAL CE REGLAGE.VAR DE 3766 OCTETS : L'ECRIRE ? (O/N) :", 0},
      {"from utilitaires, editeur's layout written: yes", fromUtilitaires, nullptr, "{Enter}{F10}O",
       "REGLAGE.VAR ENREGISTRE", 3766},
  };
  for (const auto& k : cases) {
    // The helper's own start is replaced by the case's, which decides whether reglo believes it
    // was started by utilitaires.
    RunOptions o = regloScreens(k.file);
    o.start = k.start;
    EditorRun run(k.keys, o);
    EXPECT_EQ(messageLine(run), k.message) << k.name;
    std::string file = run.driveA().read("REGLAGE.VAR");
    if (k.written)
      EXPECT_EQ(file.size(), k.written) << k.name;
    else
      EXPECT_EQ(file, k.file ? *k.file : "") << k.name;
  }
}

// A page width kept above 38 by the change to editeur101's layout: the
// refusal names the field and its range, and chooses its row.
TEST(RegloScreens, TheRefusedSaveNamesTheFieldAndChoosesIt) {
  // The order matters: 60 is typed while editeur's layout still allows up to 78, then two {Up}
  // return to the layout row and {Enter} switches it. An edited width is kept by the switch,
  // whereas an untouched 78 would have become 38 and been saved.
  EditorRun run("{Down}{Down}{Enter}60{Enter}{Up}{Up}{Enter}{F10}", regloScreens());
  EXPECT_EQ(messageLine(run), "NON ENREGISTRE : LARGEUR DE PAGE : VALEUR DE 10 A 38");
  EXPECT_EQ(cells(run.row(4), 0, 18), "║► LARGEUR DE PAGE");
  EXPECT_FALSE(fs::exists(run.driveA().path() / "REGLAGE.VAR"));
}

TEST(RegloScreens, SayWhatIsRefusedOrHidden) {
  // Rows are reached by counting from the first one, so adding or moving an entry on these screens
  // changes the 13 and 25 needed here.
  std::string toTitle, toHiddenItem;
  for (int i = 0; i < 13; ++i) toTitle += "{Down}";
  for (int i = 0; i < 25; ++i) toHiddenItem += "{Down}";
  const struct {
    const char* name;
    std::string keys;
    int row;
    std::string shown;  // the row's start
  } cases[] = {
      {"a digit past the maximum", "{Down}{Down}{Enter}999", 0, "VALEUR DE 10 A 78"},
      {"a full text", toTitle + "{Enter}X", 0, "TEXTE PLEIN : 37 CARACTERES AU PLUS"},
      {"the title on another screen", "{F1}{F2}", 0, "REGLO  CONFIGURATION DE L'ALMADRIN"},
      {"an item the menu does not show", "{F3}" + toHiddenItem, 2 + 15, "║► MENU F7, ARTICLE 4 (CACHE)"},
      {"its hint", "{F3}" + toHiddenItem, 20,
       " \xE2\x86\x91 \xE2\x86\x93 CHOISIR, ENTREE MODIFIER  (ARTICLE QUE LE MENU NE MONTRE PAS)"},
  };
  for (const auto& k : cases) {
    EditorRun run(k.keys, regloScreens());
    // The comparison is by bytes from the row's start; as both sides are UTF-8, the arrows and
    // frame characters need no counting.
    EXPECT_EQ(run.row(k.row).substr(0, k.shown.size()), k.shown) << k.name;
  }
}

TEST(RegloScreens, MenuTextChangedOnScreenReachesEditeursMenu) {
  std::string erase;
  // Typing adds to the text already in the field, so the erasing must cover all of the old item;
  // with too few {Bksp} its beginning would stay in front of the new text and the menu check would
  // fail.
  for (int i = 0; i < 19; ++i) erase += "{Bksp}";
  EditorRun edited("{F3}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}" + erase + "Aller \xC3\xA0 la page{Enter}{F10}",
                   regloScreens());
  std::string file = edited.driveA().read("REGLAGE.VAR");
  ASSERT_EQ(file.size(), 3766u);
  EditorRun run("{F2}", withSettings(file, edition102()));
  EXPECT_EQ(cells(run.row(3), 5, 15), "Aller à la page");
}

// A file written by an older program that lacks its title's NUL is still
// edited, and the screens refuse to save it until the text is fixed.
TEST(RegloScreens, RecordWithAFaultIsNotSaved) {
  RecordImage image(edition102());
  std::vector<uint8_t> bytes = image.bytes();
  Settings& s = image.settings();
  // The title starts at byte 778 of the 3766-byte record. Every byte of the field is filled, the
  // place of the closing NUL included, so the text has no end within its field.
  for (uint16_t i = 0; i < s.size(Field::titleLine); ++i) bytes[778 + i] = 'X';
  std::string file = text(bytes);
  // {F3} moves to another screen before the save, so choosing the title's row also requires a
  // return to the screen that holds it.
  EditorRun run("{F3}{F10}", regloScreens(&file));
  EXPECT_EQ(messageLine(run), "NON ENREGISTRE : LIGNE DE TITRE : TEXTE TROP LONG POUR SON CHAMP");
  EXPECT_EQ(cells(run.row(15), 0, 17), "║► LIGNE DE TITRE") << "the field chosen, on its screen";
  EXPECT_EQ(run.driveA().read("REGLAGE.VAR"), file);
}

// The entries are the record's file fields: none forgotten, none other
// (savedDocument gives its page width and length, the line table's end mark
// is always written 0).
TEST(RegloEntries, CoverEveryFieldTheFileGives) {
  for (int i = 0; i < kFieldCount; ++i) {
    Field f = Field(i);
    bool listed = false;
    for (const auto& e : settingEntries()) listed = listed || e.field == f;
    bool fromFile = fieldSource(f) == FieldSource::file && f != Field::lineStartsEnd;
    // Equality checks both directions: a field of the file without an entry fails, and so does an
    // entry for a field that the file does not give.
    EXPECT_EQ(listed, fromFile || f == Field::savedDocument) << fieldName(f);
  }
}

TEST(RegloCommandLine, WritesWorkingFieldsInTheirBuiltInState) {
  TempFolder folder;
  RecordImage image(edition102());
  std::vector<uint8_t> bytes = image.bytes();
  // Words are stored low byte first: 1234, or 0x04D2, at 3638 puts D2 there and 04 at 3639.
  auto setWord = [&](int offset, uint16_t v) {
    bytes[size_t(offset)] = uint8_t(v), bytes[size_t(offset) + 1] = uint8_t(v >> 8);
  };
  setWord(3638, 1234);  // selectionStart
  setWord(3692, 1);     // messageShown
  setWord(3630, 7);     // the line table's end mark
  folder.write("REGLAGE.VAR", text(bytes));
  ASSERT_EQ(reglo(folder, {"--set", "tabWidth=3"}).code, 0);
  std::string file = folder.read("REGLAGE.VAR");
  // The comparison is with a whole built-in record, so the three words set above must be back to
  // their built-in values and nothing else may have moved.
  std::string expected = text(RecordImage(edition102()).bytes());
  // The tab width's low byte goes from 5 to 3; its high byte is 0 in both, so one byte is enough.
  expected[3700] = 3;
  EXPECT_EQ(file, expected);
}

TEST(RegloCommandLine, MenuItemsShowTheSettingsTheyToggle) {
  TempFolder folder;
  // No menu text is assigned here: the items' wording must follow from the two settings, with the
  // active choice in capitals (OUI/non) and the line spacing's number in its item.
  ASSERT_EQ(reglo(folder, {"--set", "autoEmpty=1", "lineSpacing=2"}).code, 0);
  Reglo shown = reglo(folder, {"--show"});
  EXPECT_NE(shown.out.find("\"Vidage auto (OUI/non)\"\n"), std::string::npos);
  EXPECT_NE(shown.out.find("menuFormat = \"Interligne 2\""), std::string::npos);
  // The editor must show the same wording as --show did, which proves that the text is in the
  // saved file and not only in what reglo prints.
  EditorRun run("{F4}", withSettings(folder.read("REGLAGE.VAR"), edition102()));
  EXPECT_EQ(cells(run.row(5), 5, 21), "Vidage auto (OUI/non)");
}

}  // namespace
