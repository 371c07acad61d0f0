#include "printer_output/pdf_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/rom_font.h"
#include "printer_render/escp_printer.h"
#include "printer_render/pdf_writer.h"

namespace fs = std::filesystem;

std::string renderJobPdf(const std::vector<uint8_t>& job, const printer_render::Paper& paper, const std::string& document) {
  return printer_render::writePdf(printer_render::printJob(job, paper, kRomFont), document);
}

std::string jobStem(const std::string& document) {
  std::string name = document;
  size_t cut = name.find_last_of(":/\\");
  if (cut != std::string::npos) name = name.substr(cut + 1);
  size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name = name.substr(0, dot);
  std::string stem;
  for (unsigned char ch : name)
    if (std::isalnum(ch) || ch == '-' || ch == '_') stem += char(ch);
  return stem.empty() ? "texte" : stem;
}

std::string PdfFolder::problem() {
  std::error_code e;
  if (!fs::is_directory(folder_, e)) fs::create_directories(folder_, e);
  if (!fs::is_directory(folder_, e)) return "the folder " + folder_.string() + " does not exist and cannot be made";
  if (access(folder_.c_str(), W_OK | X_OK) != 0) return "the folder " + folder_.string() + " is not writable";
  return "";
}

namespace {

bool writeAll(int fd, const std::string& data) {
  size_t at = 0;
  while (at < data.size()) {
    ssize_t n = write(fd, data.data() + at, data.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += size_t(n);
  }
  return fsync(fd) == 0;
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
  return rename(temporary.c_str(), target.c_str()) == 0;
}

}  // namespace

// Written beside its place under a hidden name, then linked in under the
// first free name: a reader never sees half a file, and nothing is replaced.
PrinterDestination::Result PdfFolder::take(const std::vector<uint8_t>& job, const std::string& document) {
  std::string reason = problem();
  if (!reason.empty()) return {false, "cannot print: " + reason};
  std::string pdf = renderJobPdf(job, paper_, document);
  std::string stem = jobStem(document);
  fs::path temporary = folder_ / ("." + stem + "-printing-" + std::to_string(getpid()) + ".pdf");
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return {false, "cannot print: cannot write in " + folder_.string() + ": " + std::strerror(errno)};
  bool written = writeAll(fd, pdf);
  int error = errno;
  written = close(fd) == 0 && written;
  if (!written) {
    unlink(temporary.c_str());
    return {false, "cannot print: cannot write in " + folder_.string() + ": " + std::strerror(error)};
  }
  int& number = nextNumber_.try_emplace(stem, 1).first->second;
  for (;; ++number) {
    fs::path target = folder_ / (stem + "-" + std::to_string(number) + ".pdf");
    if (claim(temporary, target)) {
      ++number;
      return {true, "printed to " + target.string()};
    }
    if (errno != EEXIST) {
      error = errno;
      unlink(temporary.c_str());
      return {false, "cannot print: cannot write " + target.string() + ": " + std::strerror(error)};
    }
  }
}
