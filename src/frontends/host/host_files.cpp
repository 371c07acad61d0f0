// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/backup.h"
#include "platform/file_replacement.h"

namespace fs = std::filesystem;

// Reads and replaces whole host files through POSIX calls, and finds a file by its DOS name.
// replaceHostFile keeps a backup and then hands over to writeHostFileAtomically, which writes a
// regular or new file to a temporary one and renames it, but sends the bytes straight into a
// device or pipe. Failures come back as a message, with errno taken before a later call can change
// it.
std::optional<std::vector<uint8_t>> readHostFile(const fs::path& path, size_t limit, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<std::vector<uint8_t>> {
    if (error) *error = why;
    return std::nullopt;
  };
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail("cannot read " + path.string() + ": " + std::strerror(errno));
  struct stat info {};
  // Opening a folder for reading succeeds, so it has to be told apart here to get a clear message.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    return fail(path.string() + " is a folder");
  }
  std::vector<uint8_t> bytes;
  uint8_t block[65536];
  for (;;) {
    ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The message is built before close, which may change errno.
      std::string why = "cannot read " + path.string() + ": " + std::strerror(errno);
      ::close(fd);
      return fail(why);
    }
    if (n == 0) break;
    // Checked before the block is added, so bytes never grows past limit; a file of exactly limit
    // bytes passes. With a limit of 100000, a second full block would make 131072 and is refused.
    if (bytes.size() + size_t(n) > limit) {
      ::close(fd);
      return fail(path.string() + " is longer than " + std::to_string(limit) + " bytes");
    }
    bytes.insert(bytes.end(), block, block + n);
  }
  ::close(fd);
  return bytes;
}

namespace {

bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take only part of the bytes, so each turn goes on from what is done.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// A device or a pipe takes the bytes as they come: there is nothing beside
// it to rename, and renaming would put a plain file in its place.
bool writeIntoSpecialFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes);
  // close comes first in the test so that it runs even after a failed write.
  return ::close(fd) == 0 && ok;
}

}  // namespace

bool writeHostFileAtomically(const fs::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
  fs::path target = linkedFile(path);  // a link stays a link
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    if (S_ISDIR(info.st_mode)) {
      error = "cannot write " + path.string() + ": it is a folder";
      return false;
    }
    if (writeIntoSpecialFile(path, bytes)) return true;
    error = "cannot write " + path.string();
    return false;
  }
  fs::path temporary;
  int fd = createReplacement(target, target.filename().string(), temporary);
  // Flushed before the rename, so that the name never leads to contents not yet on the disk.
  bool ok = fd >= 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  int why = errno;
  // A failed close counts only when all went well so far; otherwise the first cause stays in why.
  if (fd >= 0 && ::close(fd) != 0 && ok) ok = false, why = errno;
  if (ok && !putInPlace(temporary, target)) ok = false, why = errno;
  if (!ok) {
    error = "cannot write " + path.string() + ": " + std::strerror(why);
    if (fd >= 0) ::unlink(temporary.c_str());
  }
  return ok;
}

bool replaceHostFile(const fs::path& path, const std::vector<uint8_t>& bytes, bool backUp, std::string& notice,
                     std::string& error) {
  // Beside the file a link leads to, as the drives' saves keep theirs.
  fs::path target = linkedFile(path);
  struct stat info {};
  if (backUp && ::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
    std::string why;
    auto kept = keepBackup(target, false, why);
    // A backup that fails is only told in notice: the write below goes ahead all the same.
    notice = kept ? "the previous " + path.filename().string() + " is kept in " + kept->string()
                  : "the previous " + path.filename().string() + " could not be kept: " + why;
  }
  return writeHostFileAtomically(path, bytes, error);
}

std::optional<fs::path> findDosFile(const fs::path& folder, const std::string& dosName) {
  auto sameName = [&dosName](std::string_view name) {
    // With both ends given, names of different lengths never match: "A.TXT" is not "A.TXT2".
    return std::equal(name.begin(), name.end(), dosName.begin(), dosName.end(),
                      [](unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); });
  };
  std::optional<fs::path> best;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return best;
  while (const dirent* entry = ::readdir(dir)) {
    if (!sameName(entry->d_name)) continue;
    fs::path path = folder / entry->d_name;
    std::error_code ec;
    // readdir has no set order, so among names that differ only in case the smallest path wins:
    // NOTES.TXT before Notes.TXT.
    if (fs::is_regular_file(path, ec) && (!best || path < *best)) best = std::move(path);
  }
  ::closedir(dir);
  return best;
}
