// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/install_paths.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace {

// Works out where modules and data are looked for, from the running executable's own path and from
// XDG_DATA_DIRS. The executable's folder is the base: when it cannot be read, the module folder
// comes back empty and the data list holds the XDG folders alone.
std::vector<std::filesystem::path> xdgDataDirectories() {
  const char* value = std::getenv("XDG_DATA_DIRS");
  std::string_view list = value && *value ? value : "/usr/local/share:/usr/share";
  std::vector<std::filesystem::path> folders;
  while (!list.empty()) {
    size_t colon = list.find(':');
    std::filesystem::path folder(list.substr(0, colon));
    // Relative entries are ignored, as the XDG base directory rules ask.
    if (folder.is_absolute()) folders.push_back(folder / "almadrin");
    // After the last colon the empty view ends the loop. An empty entry, as in "/a::/b", is not
    // absolute and so adds nothing.
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return folders;
}

}  // namespace

std::filesystem::path executableDirectory() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path moduleDirectory() {
  std::filesystem::path here = executableDirectory();
  return here.empty() ? here : (here / ALMADRIN_MODULES_FROM_BIN).lexically_normal();
}

std::vector<std::filesystem::path> installedDataDirectories() {
  std::vector<std::filesystem::path> folders;
  std::filesystem::path here = executableDirectory();
  // Normalised because the comparison below goes by the path's text: with a ".." left in, the same
  // folder would be listed twice.
  if (!here.empty()) folders.push_back((here / ALMADRIN_DATA_FROM_BIN).lexically_normal());
  for (auto& folder : xdgDataDirectories())
    if (folders.empty() || folder != folders.front()) folders.push_back(std::move(folder));
  return folders;
}
