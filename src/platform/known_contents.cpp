#include "platform/known_contents.h"

void ContentPrint::add(const uint8_t* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  size += count;
}

ContentPrint contentPrint(const uint8_t* bytes, size_t count) {
  ContentPrint print;
  print.add(bytes, count);
  return print;
}

void KnownContents::record(uint64_t device, uint64_t inode, const ContentPrint& print) {
  forget(device, inode);
  entries_[next_] = {true, device, inode, print};
  next_ = (next_ + 1) % kFiles;
}

void KnownContents::forget(uint64_t device, uint64_t inode) {
  for (Entry& e : entries_)
    if (e.used && e.device == device && e.inode == inode) e.used = false;
}

bool KnownContents::holds(const ContentPrint& print) const {
  for (const Entry& e : entries_)
    if (e.used && e.print == print) return true;
  return false;
}
