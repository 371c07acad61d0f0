// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/recovery_notice.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>

#include "platform/folder_listings.h"

namespace fs = std::filesystem;

namespace {

// True for an empty string too, which isRecoveryName needs for the plain RECUP.TXT.
bool digits(const std::string& s) {
  for (char ch : s)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
  return true;
}

// RECUP.TXT, RECUP1.TXT... as DOS shows them on drive A.
bool isRecoveryName(const std::string& dosName) {
  if (dosName.rfind("RECUP", 0) != 0 || dosName.size() < 9 || dosName.substr(dosName.size() - 4) != ".TXT")
    return false;
  // What stands between the 5 characters of RECUP and the 4 of .TXT: RECUP12.TXT has 11, which
  // leaves the 2 of "12". A leading zero is refused, so RECUP0.TXT does not match.
  std::string number = dosName.substr(5, dosName.size() - 9);
  return digits(number) && (number.empty() || number[0] != '0');
}

// RECUP-20270102-235304.TXT or RECUP-20270102-235304-2.TXT, the host names
// of the texts kept in a state folder.
bool isStampedName(const std::string& hostName) {
  // 25 is 6 for "RECUP-", 15 for date, dash and time, and 4 for ".TXT"; the fixed positions read
  // from the stamp below therefore exist.
  if (hostName.size() < 25 || hostName.rfind("RECUP-", 0) != 0 || hostName.substr(hostName.size() - 4) != ".TXT")
    return false;
  std::string stamp = hostName.substr(6, hostName.size() - 10);
  // A longer stamp needs a dash and at least one digit after it; the size test is there because
  // digits() accepts an empty string.
  return digits(stamp.substr(0, 8)) && stamp[8] == '-' && digits(stamp.substr(9, 6)) &&
         (stamp.size() == 15 || (stamp[15] == '-' && stamp.size() > 16 && digits(stamp.substr(16))));
}

fs::path loadedMark(const fs::path& file) { return file.parent_path() / ("." + file.filename().string() + ".loaded"); }

// Compares modification times, so a file written again after its mark counts as not loaded. So
// does one without a mark, or whose times cannot be read.
bool loadedSince(const fs::path& file) {
  struct stat kept {
  }, mark{};
  if (::stat(file.c_str(), &kept) != 0 || ::stat(loadedMark(file).c_str(), &mark) != 0) return false;
  return mark.st_mtim.tv_sec > kept.st_mtim.tv_sec ||
         (mark.st_mtim.tv_sec == kept.st_mtim.tv_sec && mark.st_mtim.tv_nsec >= kept.st_mtim.tv_nsec);
}

// "RECUP.TXT, recup2.txt hold..." with the host names on drive A, and with
// the DOS names the files show under on another drive.
std::string filesHold(const KeptTexts& group) {
  // A drive of 0 means that the folder has no drive letter, so only host names can be given.
  bool hostNames = group.drive == 'A' || !group.drive;
  std::string names;
  for (const HostEntry& e : group.files)
    names += (names.empty() ? "" : ", ") + (hostNames ? e.path.filename().string() : e.dosName);
  return names + (group.files.size() == 1 ? " holds" : " hold") + " a text kept when the program was stopped";
}

}  // namespace

std::vector<HostEntry> unloadedRecoveryFiles(const fs::path& folder) {
  std::vector<HostEntry> files;
  std::error_code ec;
  // The error code keeps a file that vanishes after the listing from throwing: it is left out, as
  // is a folder with such a name.
  for (const HostEntry& e : folderListings().entries(folder))
    if ((isRecoveryName(e.dosName) || isStampedName(e.path.filename().string())) && fs::is_regular_file(e.path, ec) &&
        !loadedSince(e.path))
      files.push_back(e);
  return files;
}

// Joins the groups that have files with "; " and gives an empty string when none has.
std::string recoveryNotice(const std::vector<KeptTexts>& kept) {
  std::string notice;
  for (const KeptTexts& group : kept) {
    if (group.files.empty()) continue;
    std::string where;
    if (group.drive == 'A')
      where = "drive A";
    else if (group.drive)
      where = std::string("drive ") + group.drive + ", the folder " + group.folder.string();
    else
      where = "in " + group.folder.string() + ", no drive free: start the program with that file";
    notice += (notice.empty() ? "" : "; ") + filesHold(group) + " (" + where +
              (group.drive ? "; load it with \"Ramener un fichier\")" : ")");
  }
  return notice;
}

void markLoaded(const std::vector<KeptTexts>& kept, const std::set<fs::path>& read) {
  for (const KeptTexts& group : kept)
    for (const HostEntry& f : group.files) {
      // Paths are compared as written, so the set must hold them in the form the listing gave.
      if (!read.count(f.path)) continue;
      // Opening an existing mark leaves its time as it was, hence the explicit time below. If the
      // mark cannot be opened, the file simply stays unloaded for the next notice.
      int fd = ::open(loadedMark(f.path).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
      if (fd < 0) continue;
      ::futimens(fd, nullptr);  // now: later than the file it marks
      ::close(fd);
    }
}
