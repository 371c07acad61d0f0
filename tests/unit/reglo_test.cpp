// The configuration program's command line and text form, and the editors
// started with the files it writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "reglo/command_line.h"
#include "reglo/record_image.h"
#include "reglo/text_form.h"
#include "support/test_machine.h"

namespace {

namespace fs = std::filesystem;

// Runs reglo's command line in a folder; the exit code, and what it wrote
// on its error stream.
struct Reglo {
  int code;
  std::string out, err;
};

Reglo reglo(const TempFolder& folder, std::vector<std::string> args) {
  fs::path before = fs::current_path();
  fs::current_path(folder.path());
  std::ostringstream out, err;
  int code = runCommandLine(args, out, err);
  fs::current_path(before);
  return {code, out.str(), err.str()};
}

std::string text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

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
  int inside = run.c().s.textWindow().width() - 2;
  for (int column = 0; column < inside; ++column)
    if (cells(run.row(2), 1 + column, 1) == "║") found.push_back(column);
  return found;
}

TEST(RegloCommandLine, SetInAnEmptyFolderMakesEditeursFile) {
  TempFolder folder;
  Reglo r = reglo(folder, {"--set", "savedDocument.pageWidth=60", "tabWidth=3"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::string file = folder.read("REGLAGE.VAR");
  ASSERT_EQ(file.size(), 3766u);
  EditorRun run("{Tab}x", withSettings(file, edition102()));
  EXPECT_EQ(run.text(), "   x\r");
  EXPECT_EQ(marksOnFirstRow(run), std::vector<int>{60});
}

TEST(RegloCommandLine, Layout1764IsReadByEditeur101) {
  TempFolder folder;
  Reglo r = reglo(folder, {"--layout=1764", "--set", "videoMode=6", "savedDocument.pageWidth=60", "tabWidth=3"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::string file = folder.read("REGLAGE.VAR");
  ASSERT_EQ(file.size(), 1764u);
  EditorRun run("{Tab}x", withSettings(file, edition101()));
  EXPECT_EQ(run.text(), "   x\r");
  EXPECT_EQ(run.c().s.textWindow().width(), 80);
  EXPECT_EQ(marksOnFirstRow(run), std::vector<int>{60});
}

TEST(RegloCommandLine, MenuTextReachesEditeursMenu) {
  TempFolder folder;
  Reglo r = reglo(folder, {"--set", "menuSearch=\"Aller \xC3\xA0 une page\" \"Chercher un mot\" \"Chercher et remplacer\""});
  ASSERT_EQ(r.code, 0) << r.err;
  EditorRun run("{F2}", withSettings(folder.read("REGLAGE.VAR"), edition102()));
  EXPECT_EQ(cells(run.row(3), 5, 16), "Aller à une page");
  EXPECT_EQ(cells(run.row(4), 5, 15), "Chercher un mot");
}

TEST(RegloCommandLine, RefusalsLeaveTheFileUntouched) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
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
  EXPECT_FALSE(fs::exists(folder.path() / "REGLAGE.VAR"));
  for (const char* line : {"videoMode = 6\n", "savedDocument.pageWidth = 78\n", "tabWidth = 5\n", "currentDrive = A\n",
                           "titleLine = \"L'ALMADRIN            V 1.02 10/06/87\"\n",
                           "doubleFrame = 201 187 200 188 186 205\n",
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
    ASSERT_EQ(applyAssignment(s, "titleLine=\"Caf\xC3\xA9 \\\" \\\\ \\x01\""), "");
    ASSERT_EQ(applyAssignment(s, "copies=3"), "");
    std::vector<uint8_t> bytes = image.bytes();
    RecordImage other(*e);
    std::istringstream lines(showRecord(s));
    for (std::string line; std::getline(lines, line);) ASSERT_EQ(applyAssignment(other.settings(), line), "") << line;
    EXPECT_EQ(other.bytes(), bytes) << e->programName;
    EXPECT_EQ(recordProblem(s), "");
  }
}

TEST(RegloCommandLine, FileOfAnotherSizeIsRefused) {
  TempFolder folder;
  folder.write("REGLAGE.VAR", std::string(1000, 'x'));
  Reglo r = reglo(folder, {"--set", "tabWidth=3"});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("1000 bytes"), std::string::npos) << r.err;
  EXPECT_EQ(folder.read("REGLAGE.VAR"), std::string(1000, 'x'));
}

TEST(RegloCommandLine, LayoutConvertsAndKeepsWhatWasChanged) {
  TempFolder folder;
  ASSERT_EQ(reglo(folder, {"--set", "tabWidth=3", "titleLine=MON TITRE", "menuPageLayout=\"Largeur\" \"Longueur\" "
                                    "\"Tabulation\" \"Justification\" \"Compression\" \"Nouveau texte\""}).code, 0);
  Reglo r = reglo(folder, {"--layout=1764", "--set", "REGLAGE.VAR"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::string file = folder.read("REGLAGE.VAR");
  ASSERT_EQ(file.size(), 1764u);
  Reglo shown = reglo(folder, {"--show"});
  for (const char* line : {"tabWidth = 3\n", "titleLine = \"MON TITRE\"\n", "videoMode = 4\n", "savedDocument.pageWidth = 38\n",
                           "promptSearch = \"QUEL MOT ?\"\n",
                           "menuPageLayout = \"Largeur\" \"Longueur\" \"Tabulation\" \"Justification\" \"Compression\" "
                           "\"Nouveau texte\" \"Changer de mode\"\n"})
    EXPECT_NE(shown.out.find(line), std::string::npos) << line;
  EditorRun run("", withSettings(file, edition101()));
  EXPECT_EQ(cells(run.row(0), 0, 9), "MON TITRE");
}

}  // namespace
