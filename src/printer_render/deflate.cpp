// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "printer_render/deflate.h"

#include <dlfcn.h>
#include <zlib.h>

namespace printer_render {

namespace {

// Compresses a string through zlib functions looked up by name, once, on the first call to
// deflated.
struct Zlib {
  decltype(&compressBound) bound = nullptr;
  decltype(&compress2) compress = nullptr;
};

Zlib loadZlib() {
  void* library = dlopen("libz.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!library) return {};
  Zlib z{reinterpret_cast<decltype(&compressBound)>(dlsym(library, "compressBound")),
         reinterpret_cast<decltype(&compress2)>(dlsym(library, "compress2"))};
  // Both functions or neither: deflated tests only `compress`, then calls `bound` too.
  return z.bound && z.compress ? z : Zlib{};
}

}  // namespace

std::optional<std::string> deflated(const std::string& bytes) {
  static const Zlib zlib = loadZlib();
  if (!zlib.compress) return std::nullopt;
  // The bound covers the worst case, so the buffer is large enough; compress2 then sets `size` to
  // the length really written.
  uLongf size = zlib.bound(uLong(bytes.size()));
  std::string out(size, '\0');
  if (zlib.compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                    uLong(bytes.size()), Z_BEST_SPEED) != Z_OK)
    return std::nullopt;
  out.resize(size);
  return out;
}

}  // namespace printer_render
