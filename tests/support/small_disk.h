// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A small disk of its own for tests of full and read-only drives: a tmpfs
// mounted on a temporary folder (root only; tests skip without it). As root,
// permission bits stop no write, but a read-only or full file system does.
#pragma once

#include <cstddef>
#include <filesystem>

#include "support/test_machine.h"

class SmallDisk {
 public:
  enum Kind { writable, readOnly };
  // Mounts `bytes` of tmpfs; mounted() says whether that worked.
  SmallDisk(size_t bytes, Kind kind = writable);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }
  const std::filesystem::path& path() const { return folder_.path(); }
  // Fills the disk to its last byte with one file.
  void fill() const;

 private:
  TempFolder folder_;
  bool mounted_ = false;
};
