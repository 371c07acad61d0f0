// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The character-shape editor's command line, its changes to a glyph, and
// the programs taking their shapes from the GLYPHES.TAB it saves.
#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/startup.h"
#include "frontends/host/run_host.h"
#include "glyphor/command_line.h"
#include "glyphor/glyphor_program.h"
#include "platform/rom_font.h"
#include "support/test_machine.h"

namespace {

namespace fs = std::filesystem;

struct Glyphor {
  int code;
  std::string out, err;
};

Glyphor glyphor(const TempFolder& folder, std::vector<std::string> args, const fs::path& dataDirectory = {}) {
  fs::path before = fs::current_path();
  fs::current_path(folder.path());
  std::ostringstream out, err;
  int code = runGlyphorCommandLine(args, dataDirectory, out, err);
  fs::current_path(before);
  return {code, out.str(), err.str()};
}

std::string romTable() {
  std::string t(reinterpret_cast<const char*>(kRomFont), 2048);
  std::fill(t.end() - 8, t.end(), '\0');
  return t;
}

TEST(GlyphorCommandLine, GetPrintsTheGlyphInForce) {
  TempFolder folder;
  Glyphor g = glyphor(folder, {"--get=65"});
  ASSERT_EQ(g.code, 0) << g.err;
  EXPECT_EQ(g.out, "..###...\n.##.##..\n##...##.\n#######.\n##...##.\n##...##.\n##...##.\n........\n");
  EXPECT_FALSE(fs::exists(folder.path() / "GLYPHES.TAB"));
  EXPECT_EQ(glyphor(folder, {"--get='A'"}).out, g.out);
  EXPECT_EQ(glyphor(folder, {"--get=0x41"}).out, g.out);
}

TEST(GlyphorCommandLine, SetWritesOneGlyphOfTheTable) {
  TempFolder folder;
  Glyphor g = glyphor(folder, {"--set=65:8142241818244281"});
  ASSERT_EQ(g.code, 0) << g.err;
  std::string table = folder.read("GLYPHES.TAB");
  std::string expected = romTable();
  expected.replace(65 * 8, 8, "\x81\x42\x24\x18\x18\x24\x42\x81");
  EXPECT_EQ(table, expected);
  EXPECT_EQ(glyphor(folder, {"--get=65"}).out,
            "#......#\n.#....#.\n..#..#..\n...##...\n...##...\n..#..#..\n.#....#.\n#......#\n");
}

// Any character of code page 437, in UTF-8 and quoted or not, is its code;
// a digit alone is a number.
TEST(GlyphorCommandLine, ACharacterNamesItsCode) {
  TempFolder folder;
  const struct {
    const char* code;
    const char* same;
  } cases[] = {{"'\xC3\xA9'", "130"}, {"\xC3\xA9", "130"}, {"'\xE2\x96\x91'", "176"}, {"A", "65"}, {"'''", "39"},
               {"5", "0x05"},         {"'5'", "53"}};
  for (const auto& k : cases) {
    Glyphor g = glyphor(folder, {std::string("--get=") + k.code});
    EXPECT_EQ(g.code, 0) << k.code << g.err;
    EXPECT_EQ(g.out, glyphor(folder, {std::string("--get=") + k.same}).out) << k.code;
  }
}

// Glyphs follow --set, each with --set= or after it; the table written is
// the one named, never a file named after a glyph.
TEST(GlyphorCommandLine, SetTakesSeveralGlyphs) {
  const std::string x = "8142241818244281", bar = "FF00000000000000";
  const struct {
    std::vector<std::string> args;
    const char* table;
    std::vector<uint8_t> crossed;  // the codes given the cross; 131 gets the bar
  } cases[] = {
      {{"--set=130:" + x, "--set=131:" + bar}, "GLYPHES.TAB", {130}},
      {{"--set=130:" + x, "131:" + bar}, "GLYPHES.TAB", {130}},
      {{"--set='\xC3\xA9':" + x, "131:" + bar, "AUTRE.TAB"}, "AUTRE.TAB", {130}},
      {{"--set=':':" + x, "131:" + bar}, "GLYPHES.TAB", {':'}},
  };
  for (const auto& k : cases) {
    TempFolder folder;
    Glyphor g = glyphor(folder, k.args);
    ASSERT_EQ(g.code, 0) << g.err;
    std::string expected = romTable();
    for (uint8_t code : k.crossed) expected.replace(code * 8, 8, "\x81\x42\x24\x18\x18\x24\x42\x81");
    expected.replace(131 * 8, 8, std::string("\xFF") + std::string(7, '\0'));
    EXPECT_EQ(folder.read(k.table), expected) << k.args[0];
    size_t others = 0;
    for (const auto& e : fs::directory_iterator(folder.path())) others += e.path().filename() == k.table ? 0 : 1;
    EXPECT_EQ(others, 0u) << "nothing but the table";
  }
}

// As the screens' saves: the version replaced is kept as .GLYPHES.TAB.bak,
// unless --no-backup.
TEST(GlyphorCommandLine, SavesKeepTheVersionTheyReplace) {
  TempFolder folder;
  folder.write("GLYPHES.TAB", romTable());
  glyphor(folder, {"--to=table.pbm"});
  Glyphor set = glyphor(folder, {"--set=65:0000000000000000"});
  EXPECT_EQ(set.err, "glyphor: the previous GLYPHES.TAB is kept in .GLYPHES.TAB.bak\n");
  EXPECT_EQ(folder.read(".GLYPHES.TAB.bak"), romTable());
  std::string afterSet = folder.read("GLYPHES.TAB");
  EXPECT_EQ(glyphor(folder, {"--from=table.pbm"}).code, 0);
  EXPECT_EQ(folder.read(".GLYPHES.TAB.bak"), afterSet);
  EXPECT_EQ(glyphor(folder, {"--no-backup", "--set=66:0000000000000000"}).err, "");
  EXPECT_EQ(folder.read(".GLYPHES.TAB.bak"), afterSet);
}

TEST(GlyphorCommandLine, StartsFromTheDataDirectorysTable) {
  TempFolder folder, data;
  std::string table(2048, '\0');
  table[66 * 8] = '\xFF';
  data.write("glyphes.tab", table);
  ASSERT_EQ(glyphor(folder, {"--set=65:0000000000000000"}, data.path()).code, 0);
  EXPECT_EQ(folder.read("GLYPHES.TAB"), table);
}

TEST(GlyphorCommandLine, RefusalsLeaveTheTableUntouched) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--set=65:81422418182442"}, "16 hexadecimal digits"},
      {{"--set=65:81422418182442ZZ"}, "16 hexadecimal digits"},
      {{"--set=256:8142241818244281"}, "a code 0 to 255"},
      {{"--set=255:8142241818244281"}, "scratch glyph"},
      {{"--from=missing.pbm"}, "cannot read missing.pbm"},
      {{"--from=bad.pbm"}, "must be 128x128"},
      {{"--from=short.pbm"}, "cut short"},
      {{"--get=65", "--set=65:0000000000000000"}, "give one of"},
      {{"--get=xy"}, "is not a character code"},
      {{"--get="}, "is not a character code"},
      {{"--get='\xE2\x82\xAC'"}, "is not a character code"},  // the euro sign: no code of the page
      {{"131:0000000000000000"}, "is a glyph, not a glyph table"},
      {{"--set=65:0000000000000000", "66:00"}, "16 hexadecimal digits"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.write("GLYPHES.TAB", romTable());
    folder.write("bad.pbm", "P1\n8 8\n" + std::string(64, '0'));
    folder.write("short.pbm", "P4\n128 128\n" + std::string(100, '\0'));
    Glyphor g = glyphor(folder, c.args);
    EXPECT_NE(g.code, 0) << c.args[0];
    EXPECT_NE(g.err.find(c.message), std::string::npos) << g.err;
    EXPECT_EQ(folder.read("GLYPHES.TAB"), romTable()) << c.args[0];
  }
  TempFolder wrongSize;
  wrongSize.write("GLYPHES.TAB", "short");
  EXPECT_NE(glyphor(wrongSize, {"--set=65:0000000000000000"}).err.find("not a 2048-byte glyph table"),
            std::string::npos);
  EXPECT_EQ(wrongSize.read("GLYPHES.TAB"), "short");
}

TEST(GlyphorCommandLine, PictureRoundTripAndPlainPictures) {
  TempFolder folder;
  ASSERT_EQ(glyphor(folder, {"--set=65:8142241818244281"}).code, 0);
  ASSERT_EQ(glyphor(folder, {"--to=t.pbm"}).code, 0);
  std::string picture = folder.read("t.pbm");
  EXPECT_EQ(picture.rfind("P4\n", 0), 0u);
  ASSERT_EQ(glyphor(folder, {"--from=t.pbm", "COPY.TAB"}).code, 0);
  EXPECT_EQ(folder.read("COPY.TAB"), folder.read("GLYPHES.TAB"));

  // A plain picture with one dot: the top left dot of glyph 17 (row 1, column 1 of the grid).
  std::string plain = "P1\n# one dot\n128 128\n";
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) plain += (x == 8 && y == 8) ? "1 " : "0 ";
    plain += "\n";
  }
  folder.write("one.pbm", plain);
  ASSERT_EQ(glyphor(folder, {"--from=one.pbm", "ONE.TAB"}).code, 0);
  std::string expected(2048, '\0');
  expected[17 * 8] = '\x80';
  EXPECT_EQ(folder.read("ONE.TAB"), expected);
}

// The pixels of a screen cell in a PNG of the screen, one byte a row.
std::string cellRows(const fs::path& png, int column, int row) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  std::string rows(8, '\0');
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    int width = cairo_image_surface_get_width(s), height = cairo_image_surface_get_height(s);
    int sx = width / 640, sy = height / 200, stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        uint32_t p = reinterpret_cast<const uint32_t*>(data + (8 * row + y) * sy * stride)[(8 * column + x) * sx];
        if (p & 0x808080) rows[size_t(y)] = char(rows[size_t(y)] | (0x80 >> x));
      }
  }
  cairo_surface_destroy(s);
  return rows;
}

// editeur run headless in `folder` (drive A) on a key script; its screen as a PNG.
fs::path runEditeur(const fs::path& folder, const std::string& keys, const fs::path& dataDirectory) {
  std::ofstream(folder / "keys") << keys;
  std::vector<std::string> args = {"editeur",
                                   "--front=headless",
                                   "--keys=" + (folder / "keys").string(),
                                   "--shot=" + (folder / "screen.png").string(),
                                   "--drive=A=" + folder.string(),
                                   "--data-dir=" + dataDirectory.string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  EXPECT_EQ(runHost(int(argv.size()), argv.data(), {edition102(), [](Context& c) { startEditor(c); }}), 0);
  return folder / "screen.png";
}

// Three é: the first two selected (inverse), the cursor on the second.
constexpr const char* kThreeAccents = "\xC3\xA9\xC3\xA9\xC3\xA9{Home}{F3}{Enter}{Right}";

// The display draws codes 0-127 from its own shapes and 128-255 from the
// table the user-font vector names, as a PC's BIOS does: a saved table
// changes both forms of the codes from 128, the inverse form of the others.
// The table is taken from drive A's folder, else from the data directory.
TEST(GlyphorTable, EditeurDrawsTheSavedShapes) {
  const std::string shape = "\x81\x42\x24\x18\x18\x24\x42\x81";
  std::string inverse = shape;
  for (char& b : inverse) b = char(~b);
  for (bool inData : {false, true}) {
    TempFolder folder, data;
    const TempFolder& home = inData ? data : folder;
    ASSERT_EQ(glyphor(home, {"--set=130:8142241818244281"}).code, 0);
    fs::path png = runEditeur(folder.path(), kThreeAccents, inData ? data.path() : fs::path(ALMADRIN_DATA_DIR));
    EXPECT_EQ(cellRows(png, 3, 2), shape) << inData;
    EXPECT_EQ(cellRows(png, 1, 2), inverse) << inData;
  }
  TempFolder wrong;
  wrong.write("GLYPHES.TAB", "short");
  fs::path png = runEditeur(wrong.path(), kThreeAccents, ALMADRIN_DATA_DIR);
  EXPECT_EQ(cellRows(png, 3, 2), romTable().substr(130 * 8, 8));
}

// The editor's screen, driven by keys: glyph 130 cleared and given one dot,
// then saved; editeur draws the new shape.
TEST(GlyphorScreens, SavedGlyphReachesEditeur) {
  RunOptions o;
  o.edition = &editionGlyphor();
  o.start = startGlyphor;
  EditorRun edited("{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Right}{Right}{Enter}E {Enter}{F10}{Esc}", o);
  EXPECT_EQ(edited.exit().reason, ExitReason::programExit);
  std::string table = edited.driveA().read("GLYPHES.TAB");
  ASSERT_EQ(table.size(), 2048u);
  EXPECT_EQ(table.substr(130 * 8, 8), std::string("\x80\0\0\0\0\0\0\0", 8));
  EXPECT_EQ(table.substr(0, 130 * 8), romTable().substr(0, 130 * 8));

  fs::path png = runEditeur(edited.driveA().path(), kThreeAccents, ALMADRIN_DATA_DIR);
  EXPECT_EQ(cellRows(png, 3, 2), std::string("\x80\0\0\0\0\0\0\0", 8));
  EXPECT_EQ(cellRows(png, 1, 2), std::string("\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8));
}

}  // namespace

RunOptions glyphorScreen() {
  RunOptions o;
  o.edition = &editionGlyphor();
  o.start = startGlyphor;
  return o;
}

const std::string kTo130 = "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Right}{Right}";

// Esc gives the glyph back as it was, Enter keeps the drawing; the screen
// says which key does which, and what the editors change of the glyph.
TEST(GlyphorScreens, EscCancelsTheGlyphsEditAndEnterKeepsIt) {
  EditorRun cancelled(kTo130 + "{Enter}E{Esc}", glyphorScreen());
  EXPECT_EQ(cells(cancelled.row(0), 0, 35), "CARACTERE 130 : CHANGEMENTS ANNULES");
  EXPECT_EQ(cells(cancelled.row(2), 40, 16), "········    ····") << "the glyph's top row back";
  EditorRun saved(kTo130 + "{Enter}E{Esc}{F10}{Esc}", glyphorScreen());
  EXPECT_EQ(saved.exit().reason, ExitReason::programExit) << "nothing unsaved, nothing asked";
  EXPECT_EQ(saved.driveA().read("GLYPHES.TAB"), romTable());

  EditorRun editing(kTo130 + "{Enter}E", glyphorScreen());
  EXPECT_EQ(cells(editing.row(21), 1, 53), "ENTREE GARDER CE DESSIN   ESC ANNULER SES CHANGEMENTS");
  EXPECT_EQ(cells(editing.row(8), 60, 15), "LES DEUX FORMES") << "code 130";
  EditorRun kept(kTo130 + "{Enter}E{Enter}{Esc}", glyphorScreen());
  EXPECT_EQ(cells(kept.row(0), 0, 35), "QUITTER SANS ENREGISTRER ? (O/N) : ");
  EditorRun low("{Down}{Down}{Down}{Down}{Right}", glyphorScreen());
  EXPECT_EQ(cells(low.row(8), 60, 17), "SEULE LA FORME EN") << "code 65";
  EXPECT_EQ(cells(low.row(21), 1, 25), "F10 ENREGISTRER   ESC FIN");
}

// A GLYPHES.TAB of another size is not read: the screen says so.
TEST(GlyphorScreens, ATableFileOfAnotherSizeIsSaidOnTheScreen) {
  RunOptions o = glyphorScreen();
  o.setup = [](Machine& m) { std::ofstream(*m.dos.hostPath("A:GLYPHES.TAB")) << "short"; };
  EditorRun run("", o);
  EXPECT_EQ(cells(run.row(0), 0, 39), "GLYPHES.TAB DE TAILLE INCONNUE : NON LU");
  EXPECT_EQ(run.beeps(), 1u);
}
