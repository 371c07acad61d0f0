#include "platform/backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fs = std::filesystem;

namespace {

constexpr int kMostWholeBackups = 1000;

std::string errorText(const fs::path& path) { return path.string() + ": " + std::strerror(errno); }

// Copies the bytes of `from` into a new file `to` when a link cannot be made
// (a file system without hard links).
bool copyInto(const fs::path& from, const fs::path& to) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (in < 0) return false;
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (out < 0) {
    ::close(in);
    return false;
  }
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
      if (w <= 0) ok = false;
      else at += w;
    }
    if (!ok) break;
  }
  struct stat st {};
  if (::fstat(in, &st) == 0) ::fchmod(out, st.st_mode & 0777);
  ok = ::fsync(out) == 0 && ok;
  ok = ::close(out) == 0 && ok;
  ::close(in);
  if (!ok) ::unlink(to.c_str());
  return ok;
}

// Gives `target`'s content the new name `to`, which must not exist.
bool keepAs(const fs::path& target, const fs::path& to) {
  if (::link(target.c_str(), to.c_str()) == 0) return true;
  if (errno == EEXIST) return false;
  return copyInto(target, to);
}

}  // namespace

std::optional<fs::path> keepBackup(const fs::path& target, bool loadedInPart, std::string& error) {
  fs::path folder = target.parent_path();
  std::string name = "." + target.filename().string();
  if (loadedInPart) {
    for (int n = 1; n <= kMostWholeBackups; ++n) {
      fs::path backup = folder / (name + (n == 1 ? ".whole.bak" : ".whole" + std::to_string(n) + ".bak"));
      if (keepAs(target, backup)) return backup;
      if (errno != EEXIST) {
        error = errorText(backup);
        return std::nullopt;
      }
    }
    error = "no free backup name beside " + target.string();
    return std::nullopt;
  }
  // The new backup takes the old one's place in one step.
  fs::path backup = folder / (name + ".bak");
  fs::path fresh = folder / (name + ".bak-new");
  ::unlink(fresh.c_str());
  if (!keepAs(target, fresh) || ::rename(fresh.c_str(), backup.c_str()) != 0) {
    error = errorText(backup);
    ::unlink(fresh.c_str());
    return std::nullopt;
  }
  return backup;
}
