#include "platform/known_contents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

void KnownContents::record(const char* path, uint64_t device, uint64_t inode, const ContentPrint& print) {
  forget(device, inode);
  Entry& e = entries_[next_];
  e = {true, device, inode, print, {}};
  if (std::strlen(path) < sizeof e.path) std::strcpy(e.path, path);
  next_ = (next_ + 1) % kFiles;
}

void KnownContents::forget(uint64_t device, uint64_t inode) {
  for (Entry& e : entries_)
    if (e.used && e.device == device && e.inode == inode) e.used = false;
}

// Only open, fstat, read and close: a signal handler may call it.
bool KnownContents::stillHolds(const Entry& e) {
  if (!e.path[0]) return false;
  int fd = ::open(e.path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool same = ::fstat(fd, &st) == 0 && uint64_t(st.st_dev) == e.device && uint64_t(st.st_ino) == e.inode &&
              uint64_t(st.st_size) == e.print.size;
  ContentPrint now;
  uint8_t bytes[4096];
  ssize_t n = 0;
  while (same && (n = ::read(fd, bytes, sizeof bytes)) > 0) now.add(bytes, size_t(n));
  ::close(fd);
  return same && n == 0 && now == e.print;
}

bool KnownContents::holds(const ContentPrint& print) const {
  for (const Entry& e : entries_)
    if (e.used && e.print == print && stillHolds(e)) return true;
  return false;
}
