#include "frontends/host/recovery_notice.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>

#include "platform/folder_listings.h"

namespace fs = std::filesystem;

namespace {

bool isRecoveryName(const std::string& dosName) {
  if (dosName.rfind("RECUP", 0) != 0 || dosName.size() < 9 || dosName.substr(dosName.size() - 4) != ".TXT") return false;
  std::string number = dosName.substr(5, dosName.size() - 9);
  for (char ch : number)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
  return number.empty() || number[0] != '0';
}

fs::path loadedMark(const fs::path& file) { return file.parent_path() / ("." + file.filename().string() + ".loaded"); }

}  // namespace

std::vector<fs::path> unloadedRecoveryFiles(const fs::path& driveA) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const HostEntry& e : folderListings().entries(driveA)) {
    if (!isRecoveryName(e.dosName) || !fs::is_regular_file(e.path, ec)) continue;
    struct stat file {}, mark {};
    if (::stat(e.path.c_str(), &file) != 0) continue;
    bool loaded = ::stat(loadedMark(e.path).c_str(), &mark) == 0 &&
                  (mark.st_mtim.tv_sec > file.st_mtim.tv_sec ||
                   (mark.st_mtim.tv_sec == file.st_mtim.tv_sec && mark.st_mtim.tv_nsec >= file.st_mtim.tv_nsec));
    if (!loaded) files.push_back(e.path);
  }
  return files;
}

std::string recoveryNotice(const std::vector<fs::path>& files) {
  if (files.empty()) return "";
  std::string names;
  for (const fs::path& f : files) names += (names.empty() ? "" : ", ") + f.filename().string();
  return names + (files.size() == 1 ? " holds" : " hold") +
         " a text kept when the program was stopped (drive A; load it with \"Ramener un fichier\")";
}

void markLoaded(const std::vector<fs::path>& files, const std::set<fs::path>& read) {
  for (const fs::path& f : files) {
    if (!read.count(f)) continue;
    fs::path mark = loadedMark(f);
    int fd = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) continue;
    ::futimens(fd, nullptr);  // now: later than the file it marks
    ::close(fd);
  }
}
