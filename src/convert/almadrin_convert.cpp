// almadrin-convert: texts between the host's UTF-8 and the programs' text
// file format, one file or a whole folder at once. What it changes on the
// way to code page 437 is reported on standard error with its line and
// column; a result that the programs cannot load whole is warned about.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "frontends/host/host_files.h"
#include "frontends/host/version.h"
#include "convert/cp437.h"
#include "convert/text_conversion.h"

namespace fs = std::filesystem;

namespace {

// What a text may hold to be loaded whole: the text area keeps 10 bytes in
// reserve and its final carriage return; the line table holds 1000 lines.
constexpr size_t kMostTextBytes = 16989;
constexpr size_t kMostLines = 999;

const char* const kUsage =
    "usage: almadrin-convert --to=utf8|--to=dos IN OUT\n"
    "       almadrin-convert --to=utf8|--to=dos FOLDER OUTFOLDER\n"
    "\n"
    "--to=utf8  a text of the programs (code page 437, a carriage return per\n"
    "           paragraph) to UTF-8 with line feeds; control bytes become the\n"
    "           characters the screen shows for them (byte 1 is \xE2\x98\xBA)\n"
    "--to=dos   UTF-8 (line feeds or CR LF) to the programs' format; characters\n"
    "           code page 437 lacks are written with those it has (\xC5\x93 as oe,\n"
    "           \xE2\x82\xAC as EUR, typographic quotes and dashes as plain ones, other\n"
    "           spaces as a space), each reported with its line and column;\n"
    "           a result over 16989 bytes or 999 lines is warned about\n"
    "\n"
    "A UTF-8 file's last line feed is not kept: the programs store no carriage\n"
    "return after the last paragraph (and --to=utf8 adds that line feed).\n"
    "With folders, every ordinary file of FOLDER is converted into OUTFOLDER\n"
    "under the same name. The round trip --to=utf8 then --to=dos gives back\n"
    "the same bytes (byte 255, a non-breaking space, comes back as a space).\n";

std::string shown(const std::string& text) { return "'" + text + "'"; }

bool toDos(const fs::path& in, const std::string& text, std::string& out) {
  DosText dos = utf8ToDos(text, TextPiece::wholeFile);
  if (!dos.valid) {
    std::cerr << in.string() << ":" << dos.errorLine << ":" << dos.errorColumn << ": not UTF-8; nothing written\n";
    return false;
  }
  for (const TextChange& c : dos.changes) {
    std::cerr << in.string() << ":" << c.line << ":" << c.column << ": " << shown(utf8(c.from));
    if (c.to.kind == DosChar::unknown)
      std::cerr << " has no code page 437 character: written as '?'\n";
    else if (c.to.bytes.empty())
      std::cerr << " left out\n";
    else
      std::cerr << " written as " << shown(c.to.bytes) << "\n";
  }
  if (dos.bytes.size() > kMostTextBytes)
    std::cerr << in.string() << ": warning: " << dos.bytes.size() << " bytes; the programs load only the first "
              << kMostTextBytes << "\n";
  if (dos.paragraphs > kMostLines)
    std::cerr << in.string() << ": warning: " << dos.paragraphs << " lines; the programs load at most " << kMostLines
              << "\n";
  out = std::move(dos.bytes);
  return true;
}

bool convertFile(bool toUtf8, const fs::path& in, const fs::path& outPath) {
  std::string result, error;
  auto bytes = readHostFile(in, kLongestHostFile, &error);
  if (!bytes) {
    std::cerr << "almadrin-convert: " << error << "\n";
    return false;
  }
  std::string text(bytes->begin(), bytes->end());
  if (toUtf8)
    result = dosToUtf8(text, TextPiece::wholeFile);
  else if (!toDos(in, text, result))
    return false;
  if (!writeHostFileAtomically(outPath, {result.begin(), result.end()}, error)) {
    std::cerr << "almadrin-convert: " << error << "\n";
    return false;
  }
  return true;
}

bool convertFolder(bool toUtf8, const fs::path& in, const fs::path& out) {
  std::error_code ec;
  fs::create_directories(out, ec);
  if (!fs::is_directory(out, ec)) {
    std::cerr << "almadrin-convert: cannot make the folder " << out.string() << "\n";
    return false;
  }
  bool ok = true;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(in, ec))
    if (entry.is_regular_file(ec) && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
  if (ec) {
    std::cerr << "almadrin-convert: cannot read the folder " << in.string() << "\n";
    return false;
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) ok = convertFile(toUtf8, file, out / file.filename()) && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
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
    if (arg == "--to=utf8" || arg == "--to=dos")
      direction = arg.substr(5);
    else if (arg.rfind("-", 0) == 0 && arg != "-")
      return std::cerr << "almadrin-convert: unknown option '" << arg << "'\n" << kUsage, 2;
    else
      paths.push_back(arg);
  }
  if (direction.empty() || paths.size() != 2) return std::cerr << kUsage, 2;
  bool toUtf8 = direction == "utf8";
  std::error_code ec;
  if (fs::is_directory(paths[0], ec)) return convertFolder(toUtf8, paths[0], paths[1]) ? 0 : 1;
  return convertFile(toUtf8, paths[0], paths[1]) ? 0 : 1;
}
