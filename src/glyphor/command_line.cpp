// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "glyphor/command_line.h"

#include <algorithm>
#include <ostream>

#include "frontends/host/host_files.h"
#include "platform/rom_font.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTableName = "GLYPHES.TAB";

// rfind from position 0 can match only at the start, so the rest of the string is not searched.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The length is checked after reading as well, so a short file is refused rather than leaving part
// of the table unset. An unreadable file gets the same message.
std::optional<GlyphTable> readTable(const fs::path& path, std::string& error) {
  auto bytes = readHostFile(path, kGlyphTableSize);
  if (!bytes || bytes->size() != size_t(kGlyphTableSize)) {
    error = path.string() + " is not a 2048-byte glyph table";
    return std::nullopt;
  }
  GlyphTable t;
  std::copy(bytes->begin(), bytes->end(), t.begin());
  return t;
}

// The scratch glyph is blanked to the table's end: 255 * 8 = 2040, so the last 8 bytes become
// zero.
GlyphTable builtInTable() {
  GlyphTable t;
  std::copy(kRomFont, kRomFont + kGlyphTableSize, t.begin());
  std::fill(t.begin() + kScratchGlyph * kGlyphBytes, t.end(), uint8_t(0));
  return t;
}

// An empty member means the option was not given, so `--from=` with nothing after it counts as
// absent.
struct Request {
  std::vector<std::string> gets, sets;
  std::string from, to;
  std::vector<std::string> files;
  bool backUp = true;
};

// CODE:..., as a glyph given to --set: never the name of a table.
bool looksLikeGlyph(const std::string& a) {
  // Only the part before the last colon is checked here; wrong digits after it are reported later,
  // when the glyph is set.
  size_t colon = a.rfind(':');
  return colon != std::string::npos && parseGlyphCode(std::string_view(a).substr(0, colon));
}

}  // namespace

// The first folder that holds the file decides. If that file is malformed, the built-in shapes are
// returned with `error` set, and the next folder is not tried. When no file is found `error` is
// left untouched, so a caller should pass it in empty.
GlyphTable tableInForce(const fs::path& folder, const fs::path& dataDirectory, std::string& error) {
  for (const fs::path& f : {folder, dataDirectory}) {
    if (f.empty()) continue;
    if (auto file = findDosFile(f, kTableName)) {
      if (auto t = readTable(*file, error)) return *t;
      return builtInTable();
    }
  }
  return builtInTable();
}

// The prefixes are tested without their "=", so a bare `--get` also comes here and is then
// reported as an unknown option instead of opening the editor.
bool isGlyphorCommandLine(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(), [](const std::string& a) {
    return startsWith(a, "--get") || startsWith(a, "--set") || startsWith(a, "--from") || startsWith(a, "--to");
  });
}

// Reads the arguments, loads one table, then prints, exports or changes it. Changes are made in
// memory and written in a single step at the end, so a bad glyph among several leaves the file
// untouched. Returns 0 when done, 1 when a file or a glyph to set is refused, 2 for a wrong
// command line.
int runGlyphorCommandLine(const std::vector<std::string>& args, const fs::path& dataDirectory, std::ostream& out,
                          std::ostream& err) {
  Request r;
  auto fail = [&](const std::string& message, int code) {
    err << "glyphor: " << message << (code == 2 ? "\ntry --help" : "") << "\n";
    return code;
  };
  // Order matters twice. The known options must be tested before the general "--" case. A bare
  // CODE:HEX continues a --set already seen, so `--set=65:... 66:...` sets two glyphs, while
  // `66:... --set=65:...` is refused.
  for (const auto& a : args) {
    if (startsWith(a, "--get="))
      r.gets.push_back(a.substr(6));
    else if (startsWith(a, "--set="))
      r.sets.push_back(a.substr(6));
    else if (startsWith(a, "--from="))
      r.from = a.substr(7);
    else if (startsWith(a, "--to="))
      r.to = a.substr(5);
    else if (startsWith(a, "--data-dir="))
      continue;
    else if (a == "--no-backup")
      r.backUp = false;
    else if (startsWith(a, "--"))
      return fail("unknown option '" + a + "'", 2);
    else if (looksLikeGlyph(a) && !r.sets.empty())
      r.sets.push_back(a);
    else if (looksLikeGlyph(a))
      return fail("'" + a + "' is a glyph, not a glyph table: give it with --set=", 2);
    else
      r.files.push_back(a);
  }
  // Counts the kinds of request, not the options: two --get make 1 and pass, a --get with a --set
  // makes 2 and is refused.
  int forms = !r.gets.empty() + !r.sets.empty() + !r.from.empty() + !r.to.empty();
  if (forms != 1) return fail("give one of --get, --set, --from or --to", 2);
  if (r.files.size() > 1) return fail("one glyph table at most", 2);

  fs::path path = r.files.empty() ? fs::path(kTableName) : fs::path(r.files[0]);
  if (r.files.empty())
    if (auto found = findDosFile(".", kTableName)) path = found->filename();
  std::string error;
  std::error_code ec;
  GlyphTable table;
  // A table that exists but is malformed stops the command; only a missing one is replaced by the
  // table in force.
  if (fs::exists(path, ec)) {
    auto t = readTable(path, error);
    if (!t) return fail(error, 1);
    table = *t;
  } else {
    // The empty folder is skipped, so only the data directory is searched. The error is tested
    // although a table came back, because a malformed file there yields the built-in shapes.
    table = tableInForce({}, dataDirectory, error);
    if (!error.empty()) return fail(error, 1);
  }

  // Codes are checked one at a time, so pictures before a bad code have already been printed.
  for (const auto& g : r.gets) {
    auto code = parseGlyphCode(g);
    if (!code) return fail("'" + g + "' is not a character code (0 to 255, 0xHH or a character of code page 437)", 2);
    out << glyphPicture(table, *code);
  }
  // Returns here because an export writes only the picture, never the glyph table.
  if (!r.to.empty()) {
    if (!writeHostFileAtomically(r.to, tableToPbm(table), error)) return fail(error, 1);
    return 0;
  }
  if (!r.from.empty()) {
    // The picture is 128x128: even as plain text with spaces it stays well under this.
    auto bytes = readHostFile(r.from, 1 << 20, &error);
    if (!bytes) return fail(error, 1);
    auto t = tableFromPbm(*bytes, error);
    if (!t) return fail(r.from + ": " + error + "; " + path.string() + " is left as it was", 1);
    table = *t;
    // The scratch glyph keeps no shape: the screen overwrites it.
    std::fill(table.begin() + kScratchGlyph * kGlyphBytes, table.end(), uint8_t(0));
  }
  for (const auto& s : r.sets) {
    size_t colon = s.rfind(':');  // the hexadecimal digits hold none; a code may be ':'
    auto code = parseGlyphCode(s.substr(0, colon));
    // Without a colon, npos + 1 would wrap to 0 and the whole argument would be parsed as digits.
    auto rows = colon == std::string::npos ? std::nullopt : parseGlyphHex(s.substr(colon + 1));
    if (!code || !rows)
      return fail(
          "--set wants CODE:HEX, a code 0 to 255 and 16 hexadecimal digits; " + path.string() + " is left as it was",
          1);
    if (*code == kScratchGlyph)
      return fail("glyph 255 is the screen's scratch glyph, overwritten while the programs run; " + path.string() +
                      " is left as it was",
                  1);
    // Code 65 fills bytes 520 to 527. When a code is given twice, the later shape stays.
    std::copy(rows->begin(), rows->end(), table.begin() + *code * kGlyphBytes);
  }
  if (!r.gets.empty()) return 0;
  std::string notice;
  bool written = replaceHostFile(path, {table.begin(), table.end()}, r.backUp, notice, error);
  // The notice is printed before the result is tested, so it appears even when the write failed.
  if (!notice.empty()) err << "glyphor: " << notice << "\n";
  if (!written) return fail(error, 1);
  return 0;
}

// Only returns the text. The options, the code range and the 16 digits named here repeat what the
// parsing above accepts, so both must change together.
std::string glyphorUsage() {
  return "usage: glyphor                      the character-shape editor, for GLYPHES.TAB\n"
         "       glyphor --get=CODE [FILE]    print a glyph as 8 lines of # and .\n"
         "       glyphor --set=CODE:HEX [CODE:HEX]... [FILE]\n"
         "                                    set glyphs from 16 hexadecimal digits (8 rows,\n"
         "                                    top first, bit 7 the left dot) and write the file\n"
         "       glyphor --to=PICTURE.pbm [FILE]   the table as a 128x128 picture of 16x16 glyphs\n"
         "       glyphor --from=PICTURE.pbm [FILE] the table from such a picture (P1 or P4)\n"
         "\n"
         "FILE is GLYPHES.TAB in the working directory unless given; a new one starts from the\n"
         "table in force (the data directory's GLYPHES.TAB, else the built-in shapes); the\n"
         "version a save replaces is kept as .GLYPHES.TAB.bak (--no-backup: none). CODE is 0\n"
         "to 255, 0xHH or a character, in quotes or not ('é' or é). editeur, editeur101 and\n"
         "utilitaires take their shapes from GLYPHES.TAB when it is in their working\n"
         "directory or data directory; they draw codes 0-127 from the display's own shapes in\n"
         "plain writing, so that only their inverse form changes, and 128-254 both ways.\n"
         "Glyph 255 is the screen's scratch glyph and cannot be set.\n"
         "\n";
}
