// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// What each file held when the program last read it whole or wrote it, as
// a fingerprint: a text on the screen that some file holds already is not
// lost when the program stops. Files are told apart by device and inode, so
// that a name, a link to it and its short name are one file; each is looked
// at again when asked, since another program may have removed or changed it
// meanwhile. Plain fixed storage, so that a signal handler may ask it.
#pragma once

#include <sys/stat.h>

#include <array>
#include <cstddef>
#include <cstdint>

// The size of some bytes and their 64-bit FNV-1a hash, taken piece by piece.
struct ContentPrint {
  uint64_t size = 0;
  uint64_t hash = 14695981039346656037ull;
  void add(const uint8_t* bytes, size_t count);
  bool operator==(const ContentPrint&) const = default;
};
ContentPrint contentPrint(const uint8_t* bytes, size_t count);

class KnownContents {
 public:
  // The file at `path`, as `seen`, now holds content of that print. The
  // oldest entry makes room.
  void record(const char* path, const struct stat& seen, const ContentPrint& print);
  // The file no longer holds what it held (replaced or removed).
  void forget(uint64_t device, uint64_t inode);
  // Whether a file held exactly these bytes when last seen and is still
  // that file, unchanged (its size and time of change the same). Async-
  // signal-safe.
  bool holds(const ContentPrint& print) const;

 private:
  struct Entry {
    bool used = false;
    uint64_t device = 0, inode = 0, size = 0;
    timespec changed{};
    ContentPrint print;
    char path[1024];  // empty for a longer path: such a file is never trusted
  };
  static bool stillHolds(const Entry& e);
  static constexpr size_t kFiles = 64;
  std::array<Entry, kFiles> entries_{};
  size_t next_ = 0;
};
