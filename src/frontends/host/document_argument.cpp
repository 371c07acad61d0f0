#include "frontends/host/document_argument.h"

#include <cctype>
#include <system_error>

#include "platform/dos_names.h"

namespace fs = std::filesystem;

namespace {

bool sameFolder(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error);
}

// The drive whose folder is `folder`, mapping it to a free one when none is.
std::optional<char> driveOf(HostOptions& options, const fs::path& folder) {
  bool mapped[6] = {};
  for (const auto& [letter, path] : options.drives) {
    if (sameFolder(path, folder)) return letter;
    mapped[letter - 'A'] = true;
  }
  if (!mapped[0] && sameFolder(".", folder)) return 'A';
  for (char letter = 'B'; letter <= 'F'; ++letter)
    if (!mapped[letter - 'A']) {
      options.drives.emplace_back(letter, folder);
      return letter;
    }
  return std::nullopt;
}

// The DOS name FILE shows under in its folder (LETTRE.TXT, or a short name
// such as MALETT~1.TXT for a host name that is no DOS name); a file still to
// be made must be named as DOS names it.
std::optional<std::string> shownName(const fs::path& folder, const std::string& file) {
  for (const auto& entry : hostEntries(folder))
    if (entry.path.filename() == file) return entry.dosName;
  auto name = splitName(file, false);
  if (!name || deviceOf(name->base) != Device::none) return std::nullopt;
  std::string upper = file;
  for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  if (name->text() != upper) return std::nullopt;
  return name->text();
}

}  // namespace

std::optional<std::string> documentDosName(HostOptions& options, std::string& error) {
  fs::path file(options.documentPath);
  std::string shown = "'" + options.documentPath + "'";
  fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code ignored;
  if (!fs::is_directory(folder, ignored)) {
    error = shown + ": there is no folder " + folder.string();
    return std::nullopt;
  }
  auto name = shownName(folder, file.filename().string());
  size_t dot = name ? name->find('.') : std::string::npos;
  if (!name || (dot != std::string::npos && name->substr(dot) != ".TXT")) {
    error = shown + " is no text file name: a new file is named NAME or NAME.TXT, with 1 to 8 letters, digits or signs";
    return std::nullopt;
  }
  auto letter = driveOf(options, folder);
  if (!letter) {
    error = shown + ": its folder is none of the drives A to F, and none is free";
    return std::nullopt;
  }
  return std::string(1, *letter) + ":" + name->substr(0, dot);
}
