// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "printer_output/job_files.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fs = std::filesystem;

// Puts the files of one print job into a folder under a shared number, as a set or not at all. The
// data is first written in full to hidden temporary names and flushed, then each temporary is
// moved to its numbered name by a step that fails if the name exists. A taken name undoes the
// moves made so far and tries the next number; other errors remove the temporaries and are
// reported in words.
std::string writeFailure(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EACCES:
    case EPERM:
    case EROFS: return "it is not writable";
    default: return std::strerror(error);
  }
}

std::string folderProblem(const fs::path& folder) {
  std::error_code e;
  if (!fs::is_directory(folder, e)) fs::create_directories(folder, e);
  // The outcome of the creation is not looked at; this second test decides, so a folder made
  // meanwhile by another program is accepted.
  if (!fs::is_directory(folder, e)) return "the folder " + folder.string() + " does not exist and cannot be made";
  if (access(folder.c_str(), W_OK | X_OK) != 0) return "the folder " + folder.string() + " is not writable";
  struct statvfs disk {};
  if (statvfs(folder.c_str(), &disk) == 0) {
    if (disk.f_flag & ST_RDONLY) return "the folder " + folder.string() + " is not writable";
    if (disk.f_bavail == 0) return "the disk of " + folder.string() + " is full";
  }
  return "";
}

namespace {

// 0, or the errno of the failure.
int writeWhole(const fs::path& file, const std::string& data) {
  int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  size_t at = 0;
  int error = 0;
  while (at < data.size() && error == 0) {
    ssize_t n = write(fd, data.data() + at, data.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error = n < 0 ? errno : ENOSPC;
    if (n > 0) at += size_t(n);
  }
  // Some disk errors show up only at the flush or the close, so both can still turn the result
  // into a failure.
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error != 0) unlink(file.c_str());
  return error;
}

// Moves the file to the target name unless that name is taken (errno
// EEXIST then). Folders that know no hard links get the name reserved by
// an exclusive create first.
bool claim(const fs::path& temporary, const fs::path& target) {
  if (link(temporary.c_str(), target.c_str()) == 0) {
    unlink(temporary.c_str());
    return true;
  }
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) return false;
  int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  close(fd);
  // The rename replaces the empty file just reserved.
  return rename(temporary.c_str(), target.c_str()) == 0;
}

}  // namespace

NewFiles writeNewFiles(const fs::path& folder, const std::string& stem,
                       const std::vector<std::pair<std::string, std::string>>& files, int& number) {
  NewFiles result;
  std::vector<fs::path> temporaries;
  auto removeTemporaries = [&] {
    for (const fs::path& t : temporaries) unlink(t.c_str());
  };
  for (const auto& [extension, data] : files) {
    // The process id keeps two running programs apart; within one process, calls for the same
    // folder and stem must not overlap.
    temporaries.push_back(folder / ("." + stem + "-printing-" + std::to_string(getpid()) + "." + extension));
    if (int error = writeWhole(temporaries.back(), data)) {
      removeTemporaries();
      result.problem = "cannot write in " + folder.string() + ": " + writeFailure(error);
      return result;
    }
  }
  // With pdf and prn at number 1, if the prn name is taken, the pdf goes back to its temporary and
  // both are tried at 2.
  for (;; ++number) {
    std::vector<fs::path> claimed;
    for (size_t i = 0; i < files.size(); ++i) {
      fs::path target = folder / (stem + "-" + std::to_string(number) + "." + files[i].first);
      if (!claim(temporaries[i], target)) break;
      claimed.push_back(target);
    }
    if (claimed.size() == files.size()) {
      ++number;
      result.paths = claimed;
      return result;
    }
    // Saved before the renames below, which may change errno.
    int error = errno;
    // The names claimed so far go back to their temporaries, for the next number.
    for (size_t i = 0; i < claimed.size(); ++i) rename(claimed[i].c_str(), temporaries[i].c_str());
    if (error != EEXIST) {
      removeTemporaries();
      result.problem = "cannot write in " + folder.string() + ": " + writeFailure(error);
      return result;
    }
  }
}
