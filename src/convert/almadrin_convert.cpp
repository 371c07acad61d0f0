// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// almadrin-convert: texts between the host's encodings and the programs'
// text file format, one file or a whole folder at once. What it changes on
// the way to code page 437 is reported on standard error with its line and
// column (the first hundred; the others counted by character); a result
// that the programs cannot load whole is warned about.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "convert/cp437.h"
#include "convert/text_conversion.h"
#include "convert/text_encoding.h"
#include "frontends/host/host_files.h"
#include "frontends/host/version.h"

namespace fs = std::filesystem;

namespace {

// What a text may hold to be loaded whole: the text area keeps 10 bytes in
// reserve and its final carriage return; the line table holds 1000 lines.
constexpr size_t kMostTextBytes = 16989;
// Compared with DosText::paragraphs, which is the carriage returns plus one: 998 returns make 999
// lines and pass, 999 returns make 1000 and bring the warning.
constexpr size_t kMostLines = 999;

// The limits are written out in this text, so a change to kMostTextBytes, kMostLines or
// DosText::kListedChanges has to be made here too. Characters outside ASCII are given as their
// UTF-8 bytes.
const char* const kUsage =
    "usage: almadrin-convert --to=dos [--from=ENCODING] IN OUT\n"
    "       almadrin-convert --to=utf8 [--from=ENCODING] [--crlf] IN OUT\n"
    "       (or FOLDER OUTFOLDER in place of IN OUT)\n"
    "\n"
    "--to=dos   a text to the programs' format (code page 437, a carriage\n"
    "           return per paragraph; CR LF, LF and CR all end one); characters\n"
    "           code page 437 lacks are written with those it has (\xC5\x93 as oe,\n"
    "           \xE2\x82\xAC as EUR, typographic quotes and dashes as plain ones, other\n"
    "           spaces as a space), the first hundred reported with their line\n"
    "           and column, the others counted; a result over 16989 bytes or\n"
    "           999 lines is warned about\n"
    "--to=utf8  a text of the programs to UTF-8 with line feeds; control bytes\n"
    "           become the characters the screen shows for them (byte 1 is\n"
    "           \xE2\x98\xBA); with --from, a text of that encoding to UTF-8\n"
    "--from=ENCODING  what the text is in: CP437, CP850, WINDOWS-1252,\n"
    "           ISO-8859-1, ISO-8859-15, UTF-8, UTF-16 (LE, BE) or any encoding\n"
    "           iconv knows. Without it --to=dos reads a byte-order mark, else\n"
    "           UTF-8, else guesses among CP437, CP850, WINDOWS-1252 and\n"
    "           ISO-8859-15, and says which it took\n"
    "--crlf     with --to=utf8: CR LF line ends, for Windows\n"
    "\n"
    "A UTF-8 file's last line end is not kept: the programs store no carriage\n"
    "return after the last paragraph (and --to=utf8 adds that line end).\n"
    "With folders, every ordinary file of FOLDER is converted into OUTFOLDER\n"
    "under the same name. The round trip --to=utf8 then --to=dos gives back\n"
    "the same bytes (byte 255, a non-breaking space, comes back as a space).\n";

struct Conversion {
  bool toUtf8 = false;
  std::optional<std::string> from;  // the encoding given
  LineEnd lineEnd = LineEnd::lf;
};

std::string shown(const std::string& text) { return "'" + text + "'"; }

// A transliteration can have no bytes at all, which is told as "left out" instead of with empty
// quotes.
std::string whatBecame(const DosChar& to) {
  if (to.kind == DosChar::unknown) return " has no code page 437 character: written as '?'";
  if (to.bytes.empty()) return " left out";
  return " written as " + shown(to.bytes);
}

// The listed changes come in text order with their place. The others have only a count, so their
// replacement is worked out again with dosCharFor: 103 changes of œ alone give 100 lines, then one
// that says 3 more times.
void reportChanges(const fs::path& in, const DosText& dos) {
  for (const TextChange& c : dos.changes)
    std::cerr << in.string() << ":" << c.line << ":" << c.column << ": " << shown(utf8(c.from)) << whatBecame(c.to)
              << "\n";
  if (dos.unlistedChanges.empty()) return;
  std::cerr << in.string() << ": past the first " << DosText::kListedChanges << " changes:\n";
  for (const auto& [u, count] : dos.unlistedChanges)
    std::cerr << in.string() << ": " << shown(utf8(u)) << whatBecame(dosCharFor(u)) << ", " << count << " more time"
              << (count > 1 ? "s" : "") << "\n";
}

// The text as UTF-8, read in the encoding given, else in the one it shows;
// nothing when it is not in the encoding given or its byte-order mark names
// (a broken UTF-16 text is no text of another encoding).
std::optional<std::string> utf8Of(const fs::path& in, std::string_view bytes, const Conversion& how) {
  // The encoding given wins: the byte-order mark is looked for only without --from.
  std::optional<std::string> from = how.from ? how.from : markedEncoding(bytes);
  if (!from) {
    ReadText text = readTextOfAnyEncoding(bytes);
    if (text.how == ReadText::guessed)
      std::cerr << in.string() << ": not UTF-8: read as " << text.encoding
                << " (a guess; --from=ENCODING says what it is)\n";
    // The explicit move is needed because a member of a local variable would otherwise be copied
    // on return.
    return std::move(text.utf8);
  }
  std::string error;
  std::optional<ReadText> text = readText(bytes, *from, error);
  if (!text) {
    std::cerr << in.string() << ": " << error << "; nothing written\n";
    return std::nullopt;
  }
  return std::move(text->utf8);
}

bool toDos(const fs::path& in, const std::string& bytes, const Conversion& how, std::string& out) {
  // UTF-8 given is checked as it is converted, which gives the line and
  // column of a fault.
  std::optional<std::string> text = how.from == "UTF-8" ? bytes : utf8Of(in, bytes, how);
  if (!text) return false;
  DosText dos = utf8ToDos(*text, TextPiece::wholeFile);
  // Tested before anything else is used, since the conversion stops at the fault and dos.bytes
  // then holds only the text before it.
  if (!dos.valid) {
    std::cerr << in.string() << ":" << dos.errorLine << ":" << dos.errorColumn << ": not UTF-8; nothing written\n";
    return false;
  }
  reportChanges(in, dos);
  // Only a warning: the whole result is still written and the file counts as converted. 16989
  // bytes pass, 16990 do not.
  if (dos.bytes.size() > kMostTextBytes)
    std::cerr << in.string() << ": warning: " << dos.bytes.size() << " bytes; the programs load only the first "
              << kMostTextBytes << "\n";
  if (dos.paragraphs > kMostLines)
    std::cerr << in.string() << ": warning: " << dos.paragraphs << " lines; the programs load at most " << kMostLines
              << "\n";
  out = std::move(dos.bytes);
  return true;
}

// Without --from the bytes are code page 437 and a last line end is added, so "A\rB" becomes
// "A\nB\n". With --from, even for CP437, the text is treated as a host text: its line ends are
// made alike and none is added.
bool toUtf8(const fs::path& in, const std::string& bytes, const Conversion& how, std::string& out) {
  if (!how.from) {
    out = dosToUtf8(bytes, TextPiece::wholeFile, how.lineEnd);
    return true;
  }
  std::optional<std::string> text = utf8Of(in, bytes, how);
  if (!text) return false;
  out = withLineEnds(*text, how.lineEnd);
  return true;
}

// The result is built in memory and written only once the conversion has succeeded, so a refused
// text leaves the output path untouched.
bool convertFile(const Conversion& how, const fs::path& in, const fs::path& outPath) {
  std::string result, error;
  auto bytes = readHostFile(in, kLongestHostFile, &error);
  if (!bytes) {
    std::cerr << "almadrin-convert: " << error << "\n";
    return false;
  }
  std::string text(bytes->begin(), bytes->end());
  if (!(how.toUtf8 ? toUtf8 : toDos)(in, text, how, result)) return false;
  if (!writeHostFileAtomically(outPath, {result.begin(), result.end()}, error)) {
    std::cerr << "almadrin-convert: " << error << "\n";
    return false;
  }
  return true;
}

// Takes only the regular files directly in the folder, without those whose name starts with a dot.
// A file that fails does not stop the others but makes the result false.
bool convertFolder(const Conversion& how, const fs::path& in, const fs::path& out) {
  std::error_code ec;
  // The error code is not looked at here: the test that follows decides, and it also accepts a
  // folder that was there before.
  fs::create_directories(out, ec);
  if (!fs::is_directory(out, ec)) {
    std::cerr << "almadrin-convert: cannot make the folder " << out.string() << "\n";
    return false;
  }
  bool ok = true;
  // The list is complete before the first file is written, so output that lands in the same folder
  // is not taken as new input.
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(in, ec))
    if (entry.is_regular_file(ec) && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
  // A folder that cannot be opened gives a loop of no turns, so only the error code tells it from
  // an empty one.
  if (ec) {
    std::cerr << "almadrin-convert: cannot read the folder " << in.string() << "\n";
    return false;
  }
  // Directory order is unspecified; sorting gives the messages the same order on each run.
  std::sort(files.begin(), files.end());
  // convertFile has to stand left of &&: the other way round, the first failure would keep all
  // later files from being converted.
  for (const fs::path& file : files) ok = convertFile(how, file, out / file.filename()) && ok;
  return ok;
}

}  // namespace

// Exit status 0 means converted, or help or version shown; 1 means that a file or folder failed; 2
// means a wrong command line. Options and paths may be mixed in any order, and a repeated option
// takes its last value.
int main(int argc, char** argv) {
  Conversion how;
  std::string direction;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--version") {
      std::cout << versionLine("almadrin-convert");
      return 0;
    }
    if (arg == "--to=utf8" || arg == "--to=dos") {
      // "--to=" is five characters long, which leaves "utf8" or "dos".
      direction = arg.substr(5);
    } else if (arg.rfind("--from=", 0) == 0) {
      how.from = encodingNamed(arg.substr(7));
      // The comma operator prints the message first and then makes 2 the value returned.
      if (!how.from) return std::cerr << "almadrin-convert: unknown encoding '" << arg.substr(7) << "'\n", 2;
    } else if (arg == "--crlf") {
      how.lineEnd = LineEnd::crlf;
    } else if (arg.rfind("-", 0) == 0 && arg != "-") {
      return std::cerr << "almadrin-convert: unknown option '" << arg << "'\n" << kUsage, 2;
    } else {
      // A lone "-" also arrives here and is an ordinary path. Other names that start with a dash
      // need "./" in front.
      paths.push_back(arg);
    }
  }
  how.toUtf8 = direction == "utf8";
  if (direction.empty() || paths.size() != 2) return std::cerr << kUsage, 2;
  // Checked only after the loop because --crlf may come before --to.
  if (how.lineEnd == LineEnd::crlf && !how.toUtf8)
    return std::cerr << "almadrin-convert: --crlf goes with --to=utf8\n", 2;
  std::error_code ec;
  // The input alone decides between folder and file. A path that does not exist counts as a file,
  // and reading it then reports the error.
  if (fs::is_directory(paths[0], ec)) return convertFolder(how, paths[0], paths[1]) ? 0 : 1;
  return convertFile(how, paths[0], paths[1]) ? 0 : 1;
}
