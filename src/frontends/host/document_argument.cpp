#include "frontends/host/document_argument.h"

#include <system_error>

#include "platform/dos.h"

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

}  // namespace

std::optional<std::string> documentDosName(HostOptions& options, std::string& error) {
  fs::path file(options.documentPath);
  std::string shown = "'" + options.documentPath + "'";
  auto name = dosNameOf(file.filename().string());
  size_t dot = name ? name->find('.') : std::string::npos;
  if (!name || (dot != std::string::npos && name->substr(dot) != ".TXT")) {
    error = shown + " is not a DOS text name: NAME or NAME.TXT, the name of 1 to 8 letters, digits or signs";
    return std::nullopt;
  }
  fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code ignored;
  if (!fs::is_directory(folder, ignored)) {
    error = shown + ": there is no folder " + folder.string();
    return std::nullopt;
  }
  auto letter = driveOf(options, folder);
  if (!letter) {
    error = shown + ": its folder is none of the drives A to F, and none is free";
    return std::nullopt;
  }
  return std::string(1, *letter) + ":" + name->substr(0, dot);
}
