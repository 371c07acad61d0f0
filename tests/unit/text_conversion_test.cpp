// Texts between UTF-8 and code page 437: the transliteration table, the
// places reported, line ends, and almadrin-convert run as a program on
// French texts, one file and a whole folder.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "convert/text_conversion.h"
#include "support/test_machine.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string dos(const std::string& text) { return utf8ToDos(text, TextPiece::fragment).bytes; }

const fs::path kFixtures = fs::path(FIXTURES) / "french";

struct ToolRun {
  int code;
  std::string errors;
};

ToolRun convert(const std::string& arguments, const TempFolder& dir) {
  fs::path errors = dir.path() / "stderr.txt";
  int status = std::system((std::string(ALMADRIN_CONVERT) + " " + arguments + " 2>" + errors.string()).c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(errors)};
}

}  // namespace

TEST(TextConversion, CharactersCodePage437LacksAreTransliterated) {
  struct Case {
    const char* utf8;
    const char* dos;
  };
  const Case cases[] = {
      {"cœur", "coeur"},         {"ŒUVRE", "OEUVRE"},      {"12 €", "12 EUR"},        {"l’été", "l'\x82t\x82"},
      {"‘a’ ‚b‛", "'a' 'b'"},    {"“x” „y‟", "\"x\" \"y\""}, {"a – b — c", "a - b - c"}, {"‐‑‒―−", "-----"},
      {"a\u00A0:", "a :"},       {"a\u202F;", "a ;"},      {"a\u2009b", "a b"},       {"fin…", "fin..."},
      {"‹a›", "<a>"},            {"À Ê Ô Ù", "A E O U"},   {"in\u00ADvisible", "invisible"}, {"\uFEFFa", "a"},
      {"x\ty", "x y"},           {"©®™", "(c)(R)TM"},
  };
  for (const Case& k : cases) EXPECT_EQ(dos(k.utf8), k.dos) << k.utf8;
}

TEST(TextConversion, CodePage437CharactersKeepTheirByte) {
  EXPECT_EQ(dos("éèêëàâçùûôîïÉÇ«»°§"), "\x82\x8A\x88\x89\x85\x83\x87\x97\x96\x93\x8C\x8B\x90\x80\xAE\xAF\xF8\x15");
  // Decomposed accents, as some file systems store names and texts.
  EXPECT_EQ(dos("e\u0301te\u0300 c\u0327a"), "\x82t\x8A \x87" "a");
  EXPECT_EQ(dos("☃"), "?");
}

TEST(TextConversion, EachChangeIsReportedWithItsLineAndColumn) {
  DosText t = utf8ToDos("abc\nle cœur\r\n— €☃", TextPiece::fragment);
  ASSERT_EQ(t.changes.size(), 4u);
  struct Where {
    size_t line, column;
    char32_t from;
    DosChar::Kind kind;
  };
  const Where expected[] = {{2, 5, U'œ', DosChar::transliterated},
                            {3, 1, U'—', DosChar::transliterated},
                            {3, 3, U'€', DosChar::transliterated},
                            {3, 4, U'☃', DosChar::unknown}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(t.changes[i].line, expected[i].line) << i;
    EXPECT_EQ(t.changes[i].column, expected[i].column) << i;
    EXPECT_EQ(t.changes[i].from, expected[i].from) << i;
    EXPECT_EQ(t.changes[i].to.kind, expected[i].kind) << i;
  }
  EXPECT_EQ(t.bytes, "abc\rle coeur\r- EUR?");
  EXPECT_EQ(t.paragraphs, 3u);
}

TEST(TextConversion, LineEndsAndTheEndOfAWholeFile) {
  EXPECT_EQ(utf8ToDos("AB\nCD\r\nEF\rGH\n", TextPiece::fragment).bytes, "AB\rCD\rEF\rGH\r");
  EXPECT_EQ(utf8ToDos("AB\nCD\n", TextPiece::wholeFile).bytes, "AB\rCD");
  EXPECT_EQ(utf8ToDos("AB\nCD\r\n", TextPiece::wholeFile).bytes, "AB\rCD");
  EXPECT_EQ(utf8ToDos("AB\n\n", TextPiece::wholeFile).bytes, "AB\r");
  EXPECT_EQ(dosToUtf8("AB\rCD", TextPiece::wholeFile), "AB\nCD\n");
  EXPECT_EQ(dosToUtf8("AB\rCD", TextPiece::fragment), "AB\nCD");
  EXPECT_EQ(dosToUtf8("", TextPiece::wholeFile), "");
}

TEST(TextConversion, NotUtf8IsFoundWhereItIs) {
  DosText t = utf8ToDos("ok\nab\xE9z", TextPiece::fragment);
  EXPECT_FALSE(t.valid);
  EXPECT_EQ(t.errorLine, 2u);
  EXPECT_EQ(t.errorColumn, 3u);
}

TEST(TextConversion, EveryByteButTheNonBreakingSpaceComesBack) {
  std::string all;
  for (int b = 0; b < 255; ++b) all += char(b);
  std::string back = utf8ToDos(dosToUtf8(all, TextPiece::wholeFile), TextPiece::wholeFile).bytes;
  EXPECT_EQ(back, all);
  EXPECT_EQ(dosToUtf8("\x01\x0A\x7F", TextPiece::fragment), "☺◙⌂") << "control bytes show as on the screen";
  EXPECT_EQ(utf8ToDos(dosToUtf8("\xFF", TextPiece::fragment), TextPiece::fragment).bytes, " ");
}

TEST(ConvertTool, FrenchTextsRoundTripThroughUtf8ByteForByte) {
  TempFolder dir;
  for (const char* name : {"lettre.utf8.txt", "typographie.utf8.txt"}) {
    fs::path in = kFixtures / name, dosFile = dir.path() / "TEXTE.TXT", back = dir.path() / "back.txt";
    ASSERT_EQ(convert("--to=dos " + in.string() + " " + dosFile.string(), dir).code, 0) << name;
    ASSERT_EQ(convert("--to=utf8 " + dosFile.string() + " " + back.string(), dir).code, 0) << name;
    fs::path again = dir.path() / "AGAIN.TXT";
    ASSERT_EQ(convert("--to=dos " + back.string() + " " + again.string(), dir).code, 0) << name;
    EXPECT_EQ(slurp(again), slurp(dosFile)) << name;
    EXPECT_EQ(slurp(dosFile).find('\n'), std::string::npos) << name;
  }
}

TEST(ConvertTool, ReportsEveryTransliterationWithItsPlace) {
  TempFolder dir;
  ToolRun r = convert("--to=dos " + (kFixtures / "typographie.utf8.txt").string() + " " + (dir.path() / "T.TXT").string(),
                  dir);
  EXPECT_EQ(r.code, 0);
  for (const char* line : {"typographie.utf8.txt:1:7: 'œ' written as 'oe'", ":1:59: '—' written as '-'",
                           ":2:14: '€' written as 'EUR'", ":2:17: '’' written as '''", ":2:31: '“' written as '\"'",
                           ":2:54: '…' written as '...'", ":2:56: 'Œ' written as 'OE'", ":2:73: '–' written as '-'"})
    EXPECT_NE(r.errors.find(line), std::string::npos) << line << "\n" << r.errors;
  std::string out = slurp(dir.path() / "T.TXT");
  EXPECT_EQ(out.substr(0, 12), "\xAE Le coeur a");
}

TEST(ConvertTool, WarnsAboutATextTooLongToLoadWhole) {
  TempFolder dir;
  std::string lines;
  for (int i = 0; i < 1000; ++i) lines += "ligne\n";
  dir.write("lines.txt", lines);
  dir.write("long.txt", std::string(17000, 'x'));
  dir.write("fits.txt", std::string(16989, 'x'));
  ToolRun r = convert("--to=dos " + (dir.path() / "lines.txt").string() + " " + (dir.path() / "L.TXT").string(), dir);
  EXPECT_NE(r.errors.find("warning: 1000 lines"), std::string::npos) << r.errors;
  r = convert("--to=dos " + (dir.path() / "long.txt").string() + " " + (dir.path() / "G.TXT").string(), dir);
  EXPECT_NE(r.errors.find("warning: 17000 bytes"), std::string::npos) << r.errors;
  r = convert("--to=dos " + (dir.path() / "fits.txt").string() + " " + (dir.path() / "F.TXT").string(), dir);
  EXPECT_EQ(r.errors, "");
}

TEST(ConvertTool, ConvertsAWholeFolderAndRefusesWhatIsNotUtf8) {
  TempFolder dir;
  fs::create_directories(dir.path() / "in");
  fs::copy_file(kFixtures / "lettre.utf8.txt", dir.path() / "in" / "lettre.txt");
  std::ofstream(dir.path() / "in" / "latin1.txt", std::ios::binary) << "caf\xE9\n";
  ToolRun r = convert("--to=dos " + (dir.path() / "in").string() + " " + (dir.path() / "out").string(), dir);
  EXPECT_EQ(r.code, 1) << "one file failed";
  EXPECT_NE(r.errors.find("latin1.txt:1:4: not UTF-8"), std::string::npos) << r.errors;
  EXPECT_FALSE(fs::exists(dir.path() / "out" / "latin1.txt"));
  EXPECT_EQ(slurp(dir.path() / "out" / "lettre.txt").substr(0, 5), "Ch\x8Are");
  r = convert("--to=utf8 " + (dir.path() / "out").string() + " " + (dir.path() / "back").string(), dir);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(slurp(dir.path() / "back" / "lettre.txt").substr(0, 6), "Chère");
  EXPECT_EQ(convert("--to=latin1 a b", dir).code, 2);
  EXPECT_EQ(convert("--to=dos " + (dir.path() / "missing").string() + " x", dir).code, 1);
}
