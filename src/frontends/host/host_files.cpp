#include "frontends/host/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string_view>

namespace fs = std::filesystem;

std::optional<std::vector<uint8_t>> readHostFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool writeHostFileAtomically(const fs::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
  fs::path temporary = path;
  temporary += ".new";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) ok = false;
    else done += size_t(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    error = "cannot write " + path.string();
    ::unlink(temporary.c_str());
  }
  return ok;
}

std::optional<fs::path> findDosFile(const fs::path& folder, const std::string& dosName) {
  auto sameName = [&dosName](std::string_view name) {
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
    if (fs::is_regular_file(path, ec) && (!best || path < *best)) best = std::move(path);
  }
  ::closedir(dir);
  return best;
}
