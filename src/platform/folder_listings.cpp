// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "platform/folder_listings.h"

#include <sys/vfs.h>

#include <algorithm>
#include <cstdint>
#include <ctime>

namespace fs = std::filesystem;

namespace {

constexpr int64_t kTimestampStep = 2'000'000'000;  // nanoseconds

int64_t nanoseconds(const timespec& t) { return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }
bool same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// Filesystems whose folders another machine changes, with its own clock.
bool networked(const fs::path& folder) {
  struct statfs s {};
  if (::statfs(folder.c_str(), &s) != 0) return true;
  switch (uint32_t(s.f_type)) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x65735546:  // FUSE
    case 0x01021997:  // 9P
    case 0x00C36400:  // Ceph
    case 0x5346414F:  // AFS
    case 0x73757245:  // Coda
    case 0x564C:      // NCP
      return true;
    default: return false;
  }
}

}  // namespace

const std::vector<HostEntry>& FolderListings::entries(const fs::path& folder) {
  Listing& l = listings_[key(folder)];
  // The times are read before the entries, so that they never describe a
  // state newer than the listing.
  struct stat st {};
  bool found = ::stat(folder.c_str(), &st) == 0;
  if (found && l.lasting && l.device == st.st_dev && l.inode == st.st_ino && same(l.modified, st.st_mtim) &&
      same(l.changed, st.st_ctim))
    return l.entries;
  if (!found) {
    // A folder that is not there has no entries.
    l = Listing{};
    return l.entries;
  }
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::vector<ListedName> names = listedNames(folder);
  if (names != l.names) {
    l.entries = hostEntries(folder, names);
    l.names = std::move(names);
  }
  l.device = st.st_dev;
  l.inode = st.st_ino;
  l.modified = st.st_mtim;
  l.changed = st.st_ctim;
  int64_t newest = std::max(nanoseconds(st.st_mtim), nanoseconds(st.st_ctim));
  l.lasting = newest < nanoseconds(now) - kTimestampStep && !networked(folder);
  return l.entries;
}

FolderListings& folderListings() {
  static FolderListings listings;
  return listings;
}
