// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "platform/file_replacement.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Replaces a file by way of a sibling: linkedFile settles which file is meant, createReplacement
// opens a temporary in that file's folder, and putInPlace renames it over the target once the
// caller has written and closed it. Rename cannot cross filesystems, hence the shared folder.
constexpr size_t kTemporaryEnding = 7;  // "-XXXXXX"

mode_t newFileMode() {
  // The mask can be read only by setting it, so it is put back at once; 022 gives 0644.
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

fs::path linkedFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_symlink(path, ec)) return path;
  fs::path file = fs::weakly_canonical(path, ec);
  return ec ? path : file;
}

int createReplacement(const fs::path& target, const std::string& stem, fs::path& temporary) {
  std::string name = "." + stem;
  if (name.size() + kTemporaryEnding > NAME_MAX) {
    // With a NAME_MAX of 255 this keeps 248 bytes, the leading dot included.
    size_t keep = NAME_MAX - kTemporaryEnding;
    while (keep > 1 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;  // not within a character
    name.resize(keep);
  }
  std::string path = (target.parent_path() / (name + "-XXXXXX")).string();
  int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  // mkostemp creates the file as 0600, so its mode has to be set afterwards.
  struct stat old {};
  ::fchmod(fd, ::stat(target.c_str(), &old) == 0 ? old.st_mode & 07777 : newFileMode());
  temporary = path;
  return fd;
}

bool putInPlace(const fs::path& temporary, const fs::path& target) {
  if (::rename(temporary.c_str(), target.c_str()) != 0) return false;
  // The rename already stands here, so a failed flush does not change the result.
  syncFolder(target.parent_path());
  return true;
}
