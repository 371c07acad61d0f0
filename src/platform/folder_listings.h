// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The DOS names of each folder's entries, listed once and kept while the
// folder is unchanged, since every file open looks a name up in its
// folder. One cache serves the whole process (the drives, the start-up's
// look for kept texts and for a saved glyph table, the document given and
// the files dropped), so that a folder is listed once per run.
//
// A listing is used again only when the folder is still the same folder
// with the same modification and change times, and only when those times
// were older than the listing by more than a timestamp step of any
// filesystem (2 s on FAT): a change made within the same step could leave
// them as they were. Folders on network filesystems, whose times come from
// another machine's clock, are read again at every look-up. A folder read
// again that holds the same names keeps its DOS names, which are worked
// out anew only when the names changed. Sizes of the files are never kept,
// nor the kinds of links: callers ask the file itself.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/dos_names.h"

class FolderListings {
 public:
  // The folder's entries as they are now, in the order of their DOS names.
  const std::vector<HostEntry>& entries(const std::filesystem::path& folder);
  // The folder's entry shown under a DOS name, or nothing.
  const HostEntry* entry(const std::filesystem::path& folder, const std::string& dosName) {
    return listedEntry(entries(folder), dosName);
  }
  // Reads the folder again at the next look-up, after a change of our own.
  void changed(const std::filesystem::path& folder) { listings_[key(folder)].lasting = false; }

 private:
  // A folder named with or without a final separator is one folder.
  static std::string key(const std::filesystem::path& folder) {
    return folder.has_filename() ? folder.native() : folder.parent_path().native();
  }
  struct Listing {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{}, changed{};
    bool lasting = false;  // the times were old enough to tell every later change
    std::vector<ListedName> names;
    std::vector<HostEntry> entries;
  };
  std::map<std::string, Listing> listings_;  // by key()
};

// The process's one cache.
FolderListings& folderListings();
