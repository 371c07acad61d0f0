#include "printer_output/raw_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

int openForAppend(const std::filesystem::path& file) {
  return open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0666);
}

}  // namespace

std::string RawFile::problem() {
  int fd = openForAppend(file_);
  if (fd < 0) return "cannot write " + file_.string() + ": " + std::strerror(errno);
  close(fd);
  return "";
}

PrinterDestination::Result RawFile::take(const std::vector<uint8_t>& job, const std::string&) {
  int fd = openForAppend(file_);
  if (fd < 0) return {false, "cannot print: cannot write " + file_.string() + ": " + std::strerror(errno)};
  size_t at = 0;
  int error = 0;
  while (at < job.size()) {
    ssize_t n = write(fd, job.data() + at, job.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    at += size_t(n);
  }
  if (close(fd) != 0 && error == 0) error = errno;
  if (error != 0) return {false, "cannot print: cannot write " + file_.string() + ": " + std::strerror(error)};
  return {true, ""};
}
