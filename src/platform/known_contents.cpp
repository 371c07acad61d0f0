// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "platform/known_contents.h"

#include <cstring>

void ContentPrint::add(const uint8_t* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  size += count;
}

ContentPrint contentPrint(const uint8_t* bytes, size_t count) {
  ContentPrint print;
  print.add(bytes, count);
  return print;
}

void KnownContents::record(const char* path, const struct stat& seen, const ContentPrint& print) {
  forget(seen.st_dev, seen.st_ino);
  Entry& e = entries_[next_];
  e = {true, seen.st_dev, seen.st_ino, uint64_t(seen.st_size), seen.st_mtim, print, {}};
  if (std::strlen(path) < sizeof e.path) std::strcpy(e.path, path);
  next_ = (next_ + 1) % kFiles;
}

void KnownContents::forget(uint64_t device, uint64_t inode) {
  for (Entry& e : entries_)
    if (e.used && e.device == device && e.inode == inode) e.used = false;
}

// Only stat: a signal handler may call it. A file loaded converted holds
// other bytes than its print's, so it is its change time that tells.
bool KnownContents::stillHolds(const Entry& e) {
  struct stat now {};
  return e.path[0] && ::stat(e.path, &now) == 0 && uint64_t(now.st_dev) == e.device &&
         uint64_t(now.st_ino) == e.inode && uint64_t(now.st_size) == e.size && now.st_mtim.tv_sec == e.changed.tv_sec &&
         now.st_mtim.tv_nsec == e.changed.tv_nsec;
}

bool KnownContents::holds(const ContentPrint& print) const {
  for (const Entry& e : entries_)
    if (e.used && e.print == print && stillHolds(e)) return true;
  return false;
}
