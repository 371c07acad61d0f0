// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "support/small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

// Mounts a tmpfs of the given size, read-only if asked, over the folder at path(), and fill uses
// up its room; mounted_ records whether the mount worked, and the destructor detaches it only
// then.
SmallDisk::SmallDisk(size_t bytes, Kind kind) {
  std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
  unsigned long flags = kind == readOnly ? MS_RDONLY : 0;
  mounted_ = ::mount("tmpfs", path().c_str(), "tmpfs", flags, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  if (mounted_) ::umount2(path().c_str(), MNT_DETACH);
}

void SmallDisk::fill() const {
  int fd = ::open((path() / "FILLER").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  char block[4096] = {};
  while (::write(fd, block, sizeof block) > 0) {
  }
  // Once whole blocks fail, single bytes use up what room is left.
  while (::write(fd, block, 1) > 0) {
  }
  ::close(fd);
}
