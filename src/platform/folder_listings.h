// The DOS names of each folder's entries, listed once and kept while the
// folder is unchanged, since every file open looks a name up in its
// folder. A listing is used again only when the folder is still the same
// folder with the same modification and change times, and only when those
// times were older than the listing by more than a timestamp step of any
// filesystem (2 s on FAT): a change made within the same step could leave
// them as they were. Folders on network filesystems, whose times come from
// another machine's clock, are listed at every look-up. Sizes and kinds of
// the files are never kept: callers ask the file itself.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/dos_names.h"

class FolderListings {
 public:
  // The folder's entries as hostEntries() lists them now.
  const std::vector<HostEntry>& entries(const std::filesystem::path& folder);
  // Drops every listing, after a change of our own.
  void forget() { listings_.clear(); }

 private:
  struct Listing {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{}, changed{};
    bool lasting = false;  // the times were old enough to tell every later change
    std::vector<HostEntry> entries;
  };
  std::map<std::string, Listing> listings_;  // by the folder's path
};
