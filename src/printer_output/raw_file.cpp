// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "printer_output/raw_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "printer_output/job_files.h"

namespace {

// A device that takes no byte for this long is taken to be off.
constexpr std::chrono::seconds kDeviceTime{15};

// Without blocking, so that a printer that is off cannot hold the program.
int openForAppend(const std::filesystem::path& file) {
  return open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
}

std::string cannotWrite(const std::filesystem::path& file, int error) {
  return "cannot write " + file.string() + ": " + writeFailure(error);
}

}  // namespace

// A write of no bytes reaches a device's driver, which answers as it would
// for the job's first bytes (/dev/full: the disk is full); a file on a
// full disk is told by the disk's free space.
std::string RawFile::problem() {
  int fd = openForAppend(file_);
  if (fd < 0) return cannotWrite(file_, errno);
  int error = 0;
  struct stat file {};
  struct statvfs disk {};
  if (write(fd, "", 0) < 0)
    error = errno;
  else if (fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && fstatvfs(fd, &disk) == 0 && disk.f_bavail == 0)
    error = ENOSPC;
  close(fd);
  return error ? cannotWrite(file_, error) : "";
}

PrinterDestination::Result RawFile::take(const std::vector<uint8_t>& job, const std::string&) {
  int fd = openForAppend(file_);
  if (fd < 0) return {false, "cannot print: " + cannotWrite(file_, errno)};
  auto deadline = std::chrono::steady_clock::now() + kDeviceTime;
  size_t at = 0;
  int error = 0;
  while (at < job.size() && error == 0) {
    ssize_t n = write(fd, job.data() + at, job.size() - at);
    if (n > 0) {
      at += size_t(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd out{fd, POLLOUT, 0};
      if (left.count() <= 0 || (errno == EAGAIN && poll(&out, 1, int(left.count())) == 0)) error = ETIMEDOUT;
    } else {
      error = n < 0 ? errno : ENOSPC;
    }
  }
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == ETIMEDOUT)
    return {false, "cannot print: " + file_.string() + " took no byte for " + std::to_string(kDeviceTime.count()) +
                       " seconds (is the printer off?)"};
  if (error != 0) return {false, "cannot print: " + cannotWrite(file_, error)};
  return {true, ""};
}

std::string RawFile::resendCommand(const std::filesystem::path&, const std::filesystem::path& stream) {
  return "cat " + shellWord(stream.string()) + " >> " + shellWord(file_.string());
}
