// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/state_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// An environment variable that names an absolute folder; relative ones are
// ignored, as the XDG base directory rules ask.
std::optional<fs::path> absoluteFolder(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || value[0] != '/') return std::nullopt;
  return fs::path(value);
}

}  // namespace

std::vector<fs::path> stateFolders() {
  std::vector<fs::path> folders;
  if (auto state = absoluteFolder("XDG_STATE_HOME"))
    folders.push_back(*state / "almadrin");
  else if (auto home = absoluteFolder("HOME"))
    folders.push_back(*home / ".local" / "state" / "almadrin");
  fs::path temporary = absoluteFolder("TMPDIR").value_or("/tmp");
  folders.push_back(temporary / ("almadrin-" + std::to_string(::getuid())));
  return folders;
}

fs::path stateFolder() { return stateFolders().front(); }

bool makeStateFolder(const char* folder) {
  char path[kLongestStateFolder];
  size_t length = std::strlen(folder);
  if (length == 0 || length >= sizeof path) return false;
  std::memcpy(path, folder, length + 1);
  // Each missing folder on the way, the last one included.
  for (size_t i = 1; i <= length; ++i) {
    if (path[i] != '/' && path[i] != 0) continue;
    char was = path[i];
    path[i] = 0;
    if (::mkdir(path, 0700) != 0 && errno != EEXIST) return false;
    path[i] = was;
  }
  // A folder another user made (in the shared temporary folder, say) is not
  // the user's.
  struct stat st {};
  if (::stat(folder, &st) != 0) return false;
  if (!S_ISDIR(st.st_mode)) return errno = ENOTDIR, false;
  if (st.st_uid != ::getuid()) return errno = EACCES, false;
  return true;
}
