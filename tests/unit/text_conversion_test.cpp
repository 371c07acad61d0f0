// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Texts between UTF-8 and code page 437: the transliteration table, the
// places reported, line ends; texts in other encodings, given or guessed;
// and almadrin-convert run as a program on French texts, one file and a
// whole folder.
#include "convert/text_conversion.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <fstream>
#include <iterator>

#include "convert/text_encoding.h"
#include "convert/text_import.h"
#include "support/test_machine.h"

namespace fs = std::filesystem;
using namespace std::literals;

namespace {

// Converts as a fragment, so a line end at the end of the text stays in the result. The list of
// changes and the validity flag are dropped; tests that need them call utf8ToDos themselves.
std::string dos(const std::string& text) { return utf8ToDos(text, TextPiece::fragment).bytes; }

const fs::path kFixtures = fs::path(FIXTURES) / "french";

// What one run of the converter left behind: its exit status, or -1 when it did not end by a
// normal exit, and what it wrote to standard error.
struct ToolRun {
  int code;
  std::string errors;
};

// Runs the converter through the shell and waits for it. The arguments are pasted in unquoted, so
// paths and options must hold no spaces or shell characters. Standard error goes to stderr.txt in
// `dir`, which the shell empties at the start of a run, so a result holds the messages of its own
// run and no earlier ones.
ToolRun convert(const std::string& arguments, const TempFolder& dir) {
  fs::path errors = dir.path() / "stderr.txt";
  int status = std::system((std::string(ALMADRIN_CONVERT) + " " + arguments + " 2>" + errors.string()).c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(errors)};
}

}  // namespace

// Each pair goes through the fragment conversion. One character may become several (œ gives two
// bytes, € three) or none at all: the soft hyphen and U+FEFF vanish without leaving a space. The
// capitals À Ê Ô Ù lose their accents because the code page has only the small letters, while É
// has a byte of its own.
TEST(TextConversion, CharactersCodePage437LacksAreTransliterated) {
  struct Case {
    const char* utf8;
    const char* dos;
  };
  const Case cases[] = {
      {"cœur", "coeur"},
      {"ŒUVRE", "OEUVRE"},
      {"12 €", "12 EUR"},
      {"l’été", "l'\x82t\x82"},
      {"‘a’ ‚b‛", "'a' 'b'"},
      {"“x” „y‟", "\"x\" \"y\""},
      {"a – b — c", "a - b - c"},
      {"‐‑‒―−", "-----"},
      {"a\u00A0:", "a :"},
      {"a\u202F;", "a ;"},
      {"a\u2009b", "a b"},
      {"fin…", "fin..."},
      {"‹a›", "<a>"},
      {"À Ê Ô Ù", "A E O U"},
      {"in\u00ADvisible", "invisible"},
      {"\uFEFFa", "a"},
      {"x\ty", "x y"},
      {"©®™", "(c)(R)TM"},
  };
  for (const Case& k : cases) EXPECT_EQ(dos(k.utf8), k.dos) << k.utf8;
}

// The expected string has one byte for each of the 18 characters, in the same order. § comes out
// as 0x15, a byte in the control range, so a conversion must not take such bytes for controls.
TEST(TextConversion, CodePage437CharactersKeepTheirByte) {
  EXPECT_EQ(dos("éèêëàâçùûôîïÉÇ«»°§"), "\x82\x8A\x88\x89\x85\x83\x87\x97\x96\x93\x8C\x8B\x90\x80\xAE\xAF\xF8\x15");
  // Decomposed accents, as some file systems store names and texts.
  EXPECT_EQ(dos("e\u0301te\u0300 c\u0327a"),
            "\x82t\x8A \x87"
            "a");
  // A character with neither a byte nor a transliteration becomes a question mark; the next test
  // shows it reported as unknown.
  EXPECT_EQ(dos("☃"), "?");
}

TEST(TextConversion, EachChangeIsReportedWithItsLineAndColumn) {
  DosText t = utf8ToDos("abc\nle cœur\r\n— €☃", TextPiece::fragment);
  // The loop below reads four entries by index, so a wrong count has to end the test here.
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
  // Two line ends part three paragraphs; the last one counts although no line end follows it.
  EXPECT_EQ(t.paragraphs, 3u);
}

// In DOS texts a lone CR ends a paragraph. A fragment keeps its last line end, while a whole file
// loses one going to DOS and gains one coming back, so that the two directions cancel out.
TEST(TextConversion, LineEndsAndTheEndOfAWholeFile) {
  EXPECT_EQ(utf8ToDos("AB\nCD\r\nEF\rGH\n", TextPiece::fragment).bytes, "AB\rCD\rEF\rGH\r");
  EXPECT_EQ(utf8ToDos("AB\nCD\n", TextPiece::wholeFile).bytes, "AB\rCD");
  EXPECT_EQ(utf8ToDos("AB\nCD\r\n", TextPiece::wholeFile).bytes, "AB\rCD");
  // A single line end is dropped, not the whole run of them: the empty last paragraph survives as
  // the remaining CR.
  EXPECT_EQ(utf8ToDos("AB\n\n", TextPiece::wholeFile).bytes, "AB\r");
  EXPECT_EQ(dosToUtf8("AB\rCD", TextPiece::wholeFile), "AB\nCD\n");
  EXPECT_EQ(dosToUtf8("AB\rCD", TextPiece::fragment), "AB\nCD");
  // An empty file stays empty and is not given a line end.
  EXPECT_EQ(dosToUtf8("", TextPiece::wholeFile), "");
  EXPECT_EQ(utf8ToDos("AB\rCD\r", TextPiece::wholeFile).bytes, "AB\rCD");
  EXPECT_EQ(dosToUtf8("AB\rCD", TextPiece::wholeFile, LineEnd::crlf), "AB\r\nCD\r\n");
  // LF, CR LF and lone CR are all recognised in the same text. Unlike dosToUtf8 on a whole file,
  // withLineEnds adds nothing after the last line.
  EXPECT_EQ(withLineEnds("a\r\nb\nc\rd", LineEnd::crlf), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(withLineEnds("a\r\nb\nc\rd\n", LineEnd::lf), "a\nb\nc\nd\n");
}

// Past the first hundred, changes are counted by character, whatever the
// text's size.
TEST(TextConversion, OnlyTheFirstHundredChangesAreListed) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "cœur € ";
  DosText t = utf8ToDos(text, TextPiece::fragment);
  ASSERT_EQ(t.changes.size(), DosText::kListedChanges);
  EXPECT_EQ(t.changes.back().line, 1u);
  // The hundred listed changes cover 50 rounds. The last is the € of the fiftieth, after 49 full
  // rounds: 7 * 49 + 6 = 349. That leaves 5000 - 50 = 4950 of each character for the counts.
  EXPECT_EQ(t.changes.back().column, 7u * 49 + 6);
  EXPECT_EQ(t.unlistedChanges, (std::map<char32_t, size_t>{{U'œ', 4950}, {U'€', 4950}}));
}

TEST(TextConversion, NotUtf8IsFoundWhereItIs) {
  DosText t = utf8ToDos("ok\nab\xE9z", TextPiece::fragment);
  EXPECT_FALSE(t.valid);
  EXPECT_EQ(t.errorLine, 2u);
  EXPECT_EQ(t.errorColumn, 3u);
}

// Byte 0x0D takes part as a line end and comes back through LF, while byte 0x0A travels as the
// character ◙ and must not be mistaken for one. The line end that the whole-file conversion adds
// is removed on the way back.
TEST(TextConversion, EveryByteButTheNonBreakingSpaceComesBack) {
  std::string all;
  // Stops at 254, since 255 is the non-breaking space.
  for (int b = 0; b < 255; ++b) all += char(b);
  std::string back = utf8ToDos(dosToUtf8(all, TextPiece::wholeFile), TextPiece::wholeFile).bytes;
  EXPECT_EQ(back, all);
  EXPECT_EQ(dosToUtf8("\x01\x0A\x7F", TextPiece::fragment), "☺◙⌂") << "control bytes show as on the screen";
  // 0xFF becomes U+00A0 in UTF-8, which the transliteration table turns into a plain space, so
  // this byte cannot make the round trip.
  EXPECT_EQ(utf8ToDos(dosToUtf8("\xFF", TextPiece::fragment), TextPiece::fragment).bytes, " ");
}

// The first conversion may lose typographic characters, so the UTF-8 that comes back is not
// compared with the fixture. What must hold is that the DOS file, taken to UTF-8 and back, is the
// same byte for byte and holds no line feed.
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

// The messages are looked for as pieces of the error output, in no particular order. The first
// piece includes the file name, the others begin at the line number.
TEST(ConvertTool, ReportsEveryTransliterationWithItsPlace) {
  TempFolder dir;
  ToolRun r =
      convert("--to=dos " + (kFixtures / "typographie.utf8.txt").string() + " " + (dir.path() / "T.TXT").string(), dir);
  EXPECT_EQ(r.code, 0);
  for (const char* line : {"typographie.utf8.txt:1:7: 'œ' written as 'oe'", ":1:59: '—' written as '-'",
                           ":2:14: '€' written as 'EUR'", ":2:17: '’' written as '''", ":2:31: '“' written as '\"'",
                           ":2:54: '…' written as '...'", ":2:56: 'Œ' written as 'OE'", ":2:73: '–' written as '-'"})
    EXPECT_NE(r.errors.find(line), std::string::npos) << line << "\n" << r.errors;
  std::string out = slurp(dir.path() / "T.TXT");
  // Twelve bytes of output: « as 0xAE, and œ grown to two letters, which shifts what follows it by
  // one against the source columns.
  EXPECT_EQ(out.substr(0, 12), "\xAE Le coeur a");
}

// Two separate limits are tried. The 1000 short lines give 5999 bytes, far below the 16989 that
// pass quietly, so that warning can come from the line count alone. The two texts of one line
// narrow the size limit down to between 16989 and 17000 bytes.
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
  // Empty output means no warning and no reported change either.
  EXPECT_EQ(r.errors, "");
}

// With --from=utf-8 no encoding is guessed, so the Latin-1 file is refused. A refused file gives
// exit status 1 and no output, but its neighbour in the folder is still converted.
TEST(ConvertTool, ConvertsAWholeFolderAndRefusesWhatIsNotUtf8) {
  TempFolder dir;
  fs::create_directories(dir.path() / "in");
  fs::copy_file(kFixtures / "lettre.utf8.txt", dir.path() / "in" / "lettre.txt");
  std::ofstream(dir.path() / "in" / "latin1.txt", std::ios::binary) << "caf\xE9\n";
  ToolRun r =
      convert("--to=dos --from=utf-8 " + (dir.path() / "in").string() + " " + (dir.path() / "out").string(), dir);
  EXPECT_EQ(r.code, 1) << "one file failed";
  EXPECT_NE(r.errors.find("latin1.txt:1:4: not UTF-8"), std::string::npos) << r.errors;
  EXPECT_FALSE(fs::exists(dir.path() / "out" / "latin1.txt"));
  EXPECT_EQ(slurp(dir.path() / "out" / "lettre.txt").substr(0, 5), "Ch\x8Are");
  r = convert("--to=utf8 " + (dir.path() / "out").string() + " " + (dir.path() / "back").string(), dir);
  EXPECT_EQ(r.code, 0);
  // Six bytes for five letters, because è takes two in UTF-8.
  EXPECT_EQ(slurp(dir.path() / "back" / "lettre.txt").substr(0, 6), "Chère");
  // Status 2 stands for a command line that is wrong, status 1 for an input that could not be
  // converted, such as the missing one below.
  EXPECT_EQ(convert("--to=latin1 a b", dir).code, 2);
  EXPECT_EQ(convert("--to=dos " + (dir.path() / "missing").string() + " x", dir).code, 1);
}

namespace {

// The byte as iconv reads it in that encoding, in UTF-8; nothing where
// iconv has no character for it.
std::optional<std::string> iconvRead(const char* encoding, uint8_t b) {
  iconv_t cd = iconv_open("UTF-8", encoding);
  // An encoding that iconv does not know gives the same empty result as a byte without a
  // character. Callers tell them apart by trying a plain letter first.
  if (cd == iconv_t(-1)) return std::nullopt;
  // Eight bytes are enough, as one character takes at most four in UTF-8.
  char in[1] = {char(b)}, out[8];
  char *inAt = in, *outAt = out;
  size_t inLeft = 1, outLeft = sizeof out;
  // iconv moves both pointers and lowers both counts as it goes, so afterwards the distance from
  // `out` to `outAt` is the length of the result. The descriptor is closed before either return.
  bool ok = iconv(cd, &inAt, &inLeft, &outAt, &outLeft) != size_t(-1);
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return std::string(out, size_t(outAt - out));
}

// Reads a text that is expected to be readable. A failure is recorded with the encoding and its
// error, and the empty string returned lets the test go on to its next case.
std::string read(std::string_view bytes, const std::string& encoding) {
  std::string error;
  std::optional<ReadText> text = readText(bytes, encoding, error);
  EXPECT_TRUE(text) << encoding << ": " << error;
  return text ? text->utf8 : "";
}

}  // namespace

// The tables of the encodings every build reads, byte for byte against the C
// library's. Code page 437 is the screen's own table, checked elsewhere.
TEST(TextEncoding, TheBuiltInTablesReadAsIconvReads) {
  for (const char* encoding : {"CP850", "WINDOWS-1252", "ISO-8859-1", "ISO-8859-15"}) {
    // Skips an encoding this C library's iconv lacks; every iconv that has it can read the letter
    // a.
    if (!iconvRead(encoding, 'a')) continue;
    for (int b = 0; b < 256; ++b) {
      std::optional<std::string> expected = iconvRead(encoding, uint8_t(b));
      if (!expected) continue;  // the unused bytes of Windows-1252
      EXPECT_EQ(read(std::string(1, char(b)), encoding), *expected) << encoding << " byte " << b;
    }
  }
}

// Case and the usual aliases do not matter: "Latin-9" and "iso-8859-15" are one encoding. UTF-16
// stays distinct from UTF-16LE, as its byte order is left to the mark. An unknown or empty name
// gives no value.
TEST(TextEncoding, NamesAsUsersWriteThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"cp850", "CP850"},
      {"IBM850", "CP850"},
      {"cp437", "CP437"},
      {"windows-1252", "WINDOWS-1252"},
      {"CP1252", "WINDOWS-1252"},
      {"latin1", "ISO-8859-1"},
      {"iso-8859-15", "ISO-8859-15"},
      {"Latin-9", "ISO-8859-15"},
      {"utf8", "UTF-8"},
      {"UTF-16", "UTF-16"},
      {"utf-16le", "UTF-16LE"},
      {"KOI8-R", "KOI8-R"},
  };
  for (const auto& [name, canonical] : cases) EXPECT_EQ(encodingNamed(name), canonical) << name;
  EXPECT_EQ(encodingNamed("klingon"), std::nullopt);
  EXPECT_EQ(encodingNamed(""), std::nullopt);
}

TEST(TextEncoding, UnicodeTextsAndTheirMarks) {
  // The mark FF FE says little-endian and is not part of the text. The units D83D and DE00 are a
  // surrogate pair: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. The sv suffix keeps the length of a
  // literal with zero bytes, which a plain C string would cut short.
  EXPECT_EQ(read("\xFF\xFE"
                 "\xE9\x00t\x00\x3D\xD8\x00\xDE"sv,
                 "UTF-16"),
            "ét\U0001F600");
  EXPECT_EQ(read("\xFE\xFF"
                 "\x00\xE9\x00t"sv,
                 "UTF-16"),
            "ét");
  EXPECT_EQ(read("\x00\xE9\x00t"sv, "UTF-16BE"), "ét");
  EXPECT_EQ(read("\xE9\x00t\x00"sv, "UTF-16LE"), "ét");
  EXPECT_EQ(read("\xEF\xBB\xBF"
                 "été",
                 "UTF-8"),
            "été");
  std::string error;
  EXPECT_FALSE(
      readText("\xFF\xFE"
               "a",
               "UTF-16", error));
  // The unit D800 needs a low surrogate after it, but 0041 follows.
  EXPECT_FALSE(readText("\x00\xD8\x41\x00"sv, "UTF-16LE", error)) << "a lone surrogate";
  EXPECT_FALSE(readText("ab\xE9", "UTF-8", error));
  // Positions in the message count bytes from 1.
  EXPECT_EQ(error, "not UTF-8 at byte 3");
  // A text in an encoding only iconv knows.
  if (encodingNamed("KOI8-R")) {
    // The expected letter is the Cyrillic а, U+0430, not the Latin one it looks like.
    EXPECT_EQ(read("\xC1", "KOI8-R"), "а");
  }
}

// A text whose encoding is not given: its mark, else UTF-8, else the code
// page under which it reads most like French.
TEST(TextEncoding, TheEncodingOfATextIsGuessed) {
  // Single bytes decide between the code pages. 0xD4 is È in 850 but a frame corner in 437;
  // without such a byte the French sample reads the same in both, and 437 is expected. 0x92 and
  // 0x80 are ’ and € in Windows-1252 but control codes in ISO-8859-15, while 0xBD and 0xA4 are œ
  // and € in ISO-8859-15 but ½ and ¤ in Windows-1252.
  struct {
    const char* what;
    std::string bytes;
    const char* encoding;
    ReadText::How how;
    const char* utf8;
  } cases[] = {
      {"plain ASCII", "Bonjour\r\n", "UTF-8", ReadText::validUtf8, "Bonjour\r\n"},
      {"UTF-8", "\xC3\xA9t\xC3\xA9", "UTF-8", ReadText::validUtf8, "été"},
      {"UTF-8 marked", "\xEF\xBB\xBF\xC3\xA9", "UTF-8", ReadText::byteOrderMark, "é"},
      {"UTF-16 marked", std::string("\xFF\xFE\xE9\x00", 4), "UTF-16", ReadText::byteOrderMark, "é"},
      {"code page 850",
       "Ch\x8Are Marie, un \x82t\x82 \x85 Nice, \x87"
       "a va, NO\xD4L",
       "CP850", ReadText::guessed, "Chère Marie, un été à Nice, ça va, NOÈL"},
      {"code page 437", "Ch\x8Are Marie, un \x82t\x82 \x85 Nice", "CP437", ReadText::guessed,
       "Chère Marie, un été à Nice"},
      {"code page 437 with frames", "\xC9\xCD\xCD\xBB \x82t\x82", "CP437", ReadText::guessed, "╔══╗ été"},
      {"Windows-1252", "Ch\xE8re Marie, l\x92\xE9t\xE9 \xE0 5 \x80, \x93oui\x94", "WINDOWS-1252", ReadText::guessed,
       "Chère Marie, l’été à 5 €, “oui”"},
      {"ISO-8859-15", "un \xBDuf \xE0 2 \xA4", "ISO-8859-15", ReadText::guessed, "un œuf à 2 €"},
  };
  for (const auto& c : cases) {
    ReadText text = readTextOfAnyEncoding(c.bytes);
    EXPECT_EQ(text.encoding, c.encoding) << c.what;
    EXPECT_EQ(text.how, c.how) << c.what;
    EXPECT_EQ(text.utf8, c.utf8) << c.what;
  }
}

// Texts of other DOS and Windows programs, guessed and given: the accents
// come through, CR LF ends paragraphs, and the guess is said.
TEST(ConvertTool, TextsOfOtherProgramsComeInWithTheirAccents) {
  TempFolder dir;
  // `said` is a piece of the message expected when the encoding was guessed; null means that no
  // guess may be mentioned. È reaches the output as a plain E, because code page 437 has no such
  // capital, so NOÈL becomes NOEL.
  struct {
    const char* what;
    std::string bytes;
    const char* options;
    const char* said;
    std::string dos;
  } cases[] = {
      {"code page 850, CR LF", "Ch\x8Are Marie,\r\nNO\xD4L \x85 Gen\x8Ave\r\n", "", "not UTF-8: read as CP850 (a guess",
       "Ch\x8Are Marie,\rNOEL \x85 Gen\x8Ave"},
      {"code page 850 given", "Ch\x8Are\r\n", "--from=cp850", nullptr, "Ch\x8Are"},
      {"Windows-1252", "Ch\xE8re Marie,\r\nl\x92\xE9t\xE9 \xE0 5 \x80\r\n", "",
       "not UTF-8: read as WINDOWS-1252 (a guess", "Ch\x8Are Marie,\rl'\x82t\x82 \x85 5 EUR"},
      {"ISO-8859-15 given", "\xBDuf \xE9t\xE9\n", "--from=latin9", nullptr, "oeuf \x82t\x82"},
      {"UTF-16 with its mark", std::string("\xFF\xFE\xE9\x00t\x00\r\x00\n\x00", 10), "", nullptr, "\x82t"},
      {"Mac line ends", "un\rdeux\r", "", nullptr, "un\rdeux"},
  };
  // The rounds share their file names, so the exit status matters: after a failed run OUT.TXT
  // could still be that of the round before.
  for (const auto& c : cases) {
    dir.write("in.txt", c.bytes);
    ToolRun r = convert(std::string("--to=dos ") + c.options + " " + (dir.path() / "in.txt").string() + " " +
                            (dir.path() / "OUT.TXT").string(),
                        dir);
    EXPECT_EQ(r.code, 0) << c.what << "\n" << r.errors;
    EXPECT_EQ(slurp(dir.path() / "OUT.TXT"), c.dos) << c.what;
    if (c.said)
      EXPECT_NE(r.errors.find(c.said), std::string::npos) << c.what << "\n" << r.errors;
    else
      EXPECT_EQ(r.errors.find("guess"), std::string::npos) << c.what << "\n" << r.errors;
  }
}

TEST(ConvertTool, WritesCrLfForWindowsAndReadsAnyEncodingToUtf8) {
  TempFolder dir;
  dir.write("T.TXT", "Ch\x8Are\rMarie");
  EXPECT_EQ(
      convert("--to=utf8 --crlf " + (dir.path() / "T.TXT").string() + " " + (dir.path() / "w.txt").string(), dir).code,
      0);
  // The DOS text has no CR after its last paragraph; the closing CR LF comes from the whole-file
  // conversion.
  EXPECT_EQ(slurp(dir.path() / "w.txt"), "Chère\r\nMarie\r\n");
  dir.write("w1252.txt", "\xE9t\xE9\r\nhiver\r");
  EXPECT_EQ(convert("--to=utf8 --from=windows-1252 " + (dir.path() / "w1252.txt").string() + " " +
                        (dir.path() / "u.txt").string(),
                    dir)
                .code,
            0);
  // CR LF and the lone CR both become LF, and a text that already ends its last line gets no
  // second line end.
  EXPECT_EQ(slurp(dir.path() / "u.txt"), "été\nhiver\n");
}

TEST(ConvertTool, BadEncodingsAndOptions) {
  TempFolder dir;
  // Three bytes serve two purposes: an input for the runs with bad options, and an odd length for
  // UTF-16.
  dir.write("in.txt", "ab\xE9");
  std::string in = (dir.path() / "in.txt").string(), out = (dir.path() / "out.txt").string();
  ToolRun r = convert("--to=dos --from=klingon " + in + " " + out, dir);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.errors.find("unknown encoding 'klingon'"), std::string::npos) << r.errors;
  // --crlf is refused together with --to=dos, where paragraphs end in a lone CR.
  EXPECT_EQ(convert("--to=dos --crlf " + in + " " + out, dir).code, 2);
  r = convert("--to=dos --from=utf-16 " + in + " " + out, dir);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.errors.find("an odd number of bytes is no UTF-16; nothing written"), std::string::npos) << r.errors;
  EXPECT_FALSE(fs::exists(out));
  // A byte-order mark says the encoding as --from does: a text broken after
  // it is refused, not guessed as another encoding.
  struct Case {
    // Byte positions in these messages start after the mark: in the last text 0xE9 is the seventh
    // byte of the file but is reported as byte 4. The lengths are given where a text holds a zero
    // byte, and 5 leaves three bytes after a mark of two, an odd number.
    std::string bytes;
    const char* said;
  } marked[] = {
      {std::string("\xFF\xFE"
                   "c\0a",
                   5),
       "an odd number of bytes is no UTF-16; nothing written"},
      {std::string("\xFE\xFF\xD8\x00", 4), "no UTF-16 at byte 1; nothing written"},
      {"\xEF\xBB\xBF"
       "caf\xE9",
       "not UTF-8 at byte 4; nothing written"},
  };
  for (const Case& c : marked) {
    SCOPED_TRACE(c.said);
    dir.write("marked.txt", c.bytes);
    r = convert("--to=dos " + (dir.path() / "marked.txt").string() + " " + out, dir);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.errors.find(c.said), std::string::npos) << r.errors;
    // Every run of this test names the same output file, so one wrongly written file would show
    // here too.
    EXPECT_FALSE(fs::exists(out));
  }
}

// The report of a huge text: the first hundred changes with their places,
// then one line for each character.
TEST(ConvertTool, TheReportOfChangesIsCapped) {
  TempFolder dir;
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "cœur € ";
  dir.write("big.txt", text);
  ToolRun r = convert("--to=dos " + (dir.path() / "big.txt").string() + " " + (dir.path() / "B.TXT").string(), dir);
  EXPECT_EQ(r.code, 0);
  std::istringstream lines(r.errors);
  std::vector<std::string> said;
  for (std::string line; std::getline(lines, line);) said.push_back(line);
  std::string name = (dir.path() / "big.txt").string();
  // A hundred places, one heading and two counts make 103 lines. More may follow them, so this is
  // a lower bound, and it guards the indexing below.
  ASSERT_GE(said.size(), 103u) << r.errors;
  EXPECT_EQ(said[0], name + ":1:2: 'œ' written as 'oe'");
  EXPECT_EQ(said[99], name + ":1:" + std::to_string(7 * 49 + 6) + ": '€' written as 'EUR'");
  EXPECT_EQ(said[100], name + ": past the first 100 changes:");
  // The counts come in the order of the characters' code points, œ (U+0153) before € (U+20AC).
  // Each is 20000 less the 50 already listed.
  EXPECT_EQ(said[101], name + ": 'œ' written as 'oe', 19950 more times");
  EXPECT_EQ(said[102], name + ": '€' written as 'EUR', 19950 more times");
}

// An upload: a text of the programs or of DOS is kept byte for byte, any
// other converted.
TEST(TextImport, TextsOfTheProgramsStayAndOthersAreConverted) {
  // An empty `encoding` marks a text kept as it was: in the first case even the tab and 0xFF stay,
  // which a conversion would turn into spaces. Among the texts that are not UTF-8, the one with
  // lone CRs is kept and those with line feeds are converted. Valid UTF-8 with accents is
  // converted even without a line end, and `guessed` is set just for the code pages found by
  // guessing.
  struct {
    const char* what;
    std::string bytes;
    std::string kept;
    const char* encoding;
    bool guessed;
  } cases[] = {
      {"a text of the programs", "Ch\x8Are\rMarie\t\x01\xFF", "Ch\x8Are\rMarie\t\x01\xFF", "", false},
      {"plain ASCII with carriage returns", "un\rdeux", "un\rdeux", "", false},
      {"UTF-8 with line feeds", "Chère\nMarie\n", "Ch\x8Are\rMarie", "UTF-8", false},
      {"ASCII with CR LF", "Bonjour\r\n", "Bonjour", "UTF-8", false},
      {"UTF-8 with one line", "été", "\x82t\x82", "UTF-8", false},
      {"Windows-1252 with CR LF", "l\x92\xE9t\xE9\r\n", "l'\x82t\x82", "WINDOWS-1252", true},
      {"code page 850 with CR LF", "Ch\x8Are\r\nNO\xD4L\r\n", "Ch\x8Are\rNOEL", "CP850", true},
  };
  for (const auto& c : cases) {
    ImportedText t = importText(c.bytes);
    EXPECT_EQ(t.bytes, c.kept) << c.what;
    EXPECT_EQ(t.encoding, c.encoding) << c.what;
    EXPECT_EQ(t.guessed, c.guessed) << c.what;
  }
}
