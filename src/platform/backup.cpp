// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "platform/backup.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file_replacement.h"
#include "platform/known_contents.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMostWholeBackups = 1000;
// The longest ending a backup's name takes: ".whole1000.bak", or the
// ".bak-XXXXXX" of the file a backup is made in.
constexpr size_t kLongestEnding = 16;

std::string errorText(const fs::path& path) { return path.string() + ": " + std::strerror(errno); }

// Copies the bytes of `from` into the open file `out`, flushed to the disk.
bool copyInto(const fs::path& from, int out) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (in < 0) return false;
  char buffer[65536];
  bool ok = true;
  for (;;) {
    ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    for (ssize_t at = 0; ok && at < n;) {
      ssize_t w = ::write(out, buffer + at, size_t(n - at));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0)
        ok = false;
      else
        at += w;
    }
    if (!ok) break;
  }
  struct stat st {};
  if (::fstat(in, &st) == 0) ::fchmod(out, st.st_mode & 0777);
  ::close(in);
  return ::fsync(out) == 0 && ok;
}

// A copy of `target`'s bytes (never a link to them) in a new file `to`,
// which must not exist.
bool copyAs(const fs::path& target, const fs::path& to) {
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (out < 0) return false;
  bool ok = copyInto(target, out);
  int error = errno;
  ok = ::close(out) == 0 && ok;
  if (!ok) ::unlink(to.c_str()), errno = error;
  return ok;
}

// "." and the host name, which the backup's ending follows; shortened, with
// a hash of the whole name so that long names sharing a beginning stay
// apart, when the longest backup name would not fit in a folder entry.
std::string backupStem(const std::string& hostName) {
  std::string stem = "." + hostName;
  if (stem.size() + kLongestEnding <= NAME_MAX) return stem;
  size_t keep = NAME_MAX - kLongestEnding - 9;                                         // room for "~" and 8 hex digits
  while (keep > 1 && (static_cast<unsigned char>(stem[keep]) & 0xC0) == 0x80) --keep;  // not within a UTF-8 character
  char hash[10];
  std::snprintf(hash, sizeof hash, "~%08x",
                unsigned(contentPrint(reinterpret_cast<const uint8_t*>(hostName.data()), hostName.size()).hash));
  return stem.substr(0, keep) + hash;
}

}  // namespace

std::optional<fs::path> keepBackup(const fs::path& target, bool notAsLoaded, std::string& error) {
  fs::path folder = target.parent_path();
  std::string stem = backupStem(target.filename().string());
  if (notAsLoaded) {
    for (int n = 1; n <= kMostWholeBackups; ++n) {
      fs::path backup = folder / (stem + (n == 1 ? ".whole.bak" : ".whole" + std::to_string(n) + ".bak"));
      if (copyAs(target, backup)) return backup;
      if (errno != EEXIST) {
        error = errorText(backup);
        return std::nullopt;
      }
    }
    error = "no free backup name beside " + target.string();
    return std::nullopt;
  }
  // The new backup is made under a name of its own, then takes the old
  // one's place in one step: programs saving the file at once each leave a
  // whole backup.
  fs::path backup = folder / (stem + ".bak"), fresh;
  int out = createReplacement(backup, stem.substr(1) + ".bak", fresh);
  if (out < 0) {
    error = errorText(backup);
    return std::nullopt;
  }
  bool ok = copyInto(target, out);
  ok = ::close(out) == 0 && ok;
  ok = ok && putInPlace(fresh, backup);
  if (!ok) {
    error = errorText(backup);
    ::unlink(fresh.c_str());
    return std::nullopt;
  }
  return backup;
}
