#include "platform/dos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace fs = std::filesystem;

namespace {

// A valid 8.3 name: 1-8 characters, optionally a dot and 1-3 more; no
// separators, wildcards, control bytes or second dot.
bool validName(const std::string& n) {
  size_t dot = n.find('.');
  std::string base = n.substr(0, dot);
  std::string ext = dot == std::string::npos ? "" : n.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  if (dot != std::string::npos && ext.empty()) return false;
  for (unsigned char ch : base + ext)
    if (ch < 33 || ch == 127 || std::string("./\\:*?\"<>|").find(char(ch)) != std::string::npos) return false;
  return true;
}

std::string upper(std::string s) {
  for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

// The entry of folder whose name equals name case-insensitively; when there
// is none, the upper-case name in that folder.
fs::path matchIn(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (upper(entry.path().filename().string()) == upper(name)) return entry.path();
  return folder / upper(name);
}

}  // namespace

Dos::Dos(DataSpace& data) : data_(data) {
  fds_.fill(-1);
  drives_[0] = fs::current_path();
}

Dos::~Dos() {
  for (int fd : fds_)
    if (fd >= 0) ::close(fd);
}

void Dos::mapDrive(char letter, fs::path folder) {
  int i = std::toupper(static_cast<unsigned char>(letter)) - 'A';
  if (i >= 0 && i < kDrives) drives_[i] = std::move(folder);
}

std::string Dos::nameAt(Pos name) const {
  std::string s;
  for (uint32_t p = name; p < DataSpace::kSize && data_.byte(p) != 0 && s.size() < 128; ++p) s += char(data_.byte(p));
  return s;
}

std::optional<fs::path> Dos::hostPath(const std::string& dosName) const {
  std::string name = dosName;
  int drive = 0;
  if (name.size() >= 2 && name[1] == ':') {
    drive = std::toupper(static_cast<unsigned char>(name[0])) - 'A';
    name = name.substr(2);
  }
  if (drive < 0 || drive >= kDrives || !drives_[drive] || !validName(name)) return std::nullopt;
  return matchIn(*drives_[drive], name);
}

DosResult Dos::open(Pos name) {
  std::string dosName = nameAt(name);
  auto path = hostPath(dosName);
  if (!path) return {false, dos_error::fileNotFound};
  auto slot = std::find(fds_.begin(), fds_.end(), -1);
  if (slot == fds_.end()) return {false, dos_error::tooManyFiles};
  int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  bool onDriveA = !(dosName.size() >= 2 && dosName[1] == ':');
  if (fd < 0 && onDriveA && !dataDirectory_.empty())
    fd = ::open(matchIn(dataDirectory_, path->filename().string()).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {false, dos_error::fileNotFound};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return {false, dos_error::accessDenied};
  }
  *slot = fd;
  return {true, uint16_t(5 + (slot - fds_.begin()))};  // 0-4 are the standard handles
}

DosResult Dos::read(uint16_t handle, Pos dst, uint16_t count) {
  int i = handle - 5;
  if (i < 0 || i >= kHandles || fds_[i] < 0) return {false, dos_error::invalidHandle};
  uint8_t* to = data_.span(dst, count);
  if (!to) return {false, dos_error::accessDenied};
  ssize_t n = ::read(fds_[i], to, count);
  if (n < 0) return {false, dos_error::accessDenied};
  return {true, uint16_t(n)};
}

DosResult Dos::close(uint16_t handle) {
  int i = handle - 5;
  if (i < 0 || i >= kHandles || fds_[i] < 0) return {false, dos_error::invalidHandle};
  ::close(fds_[i]);
  fds_[i] = -1;
  return {true, 0};
}
