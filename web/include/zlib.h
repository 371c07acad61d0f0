// The two calls of zlib that the printer's PDF writer makes, for the
// browser edition, which has no zlib: a valid zlib stream of stored
// (uncompressed) deflate blocks. The PDFs are larger than with zlib's own
// compression, and read the same everywhere.
#pragma once

#include <cstddef>
#include <cstdint>

using Bytef = unsigned char;
using uLong = unsigned long;
using uLongf = unsigned long;

constexpr int Z_OK = 0;
constexpr int Z_BUF_ERROR = -5;
constexpr int Z_BEST_SPEED = 1;

constexpr uLong kStoredBlock = 65535;

// Header, blocks of at most 65535 bytes with 5 bytes each, Adler-32.
inline uLong compressBound(uLong size) { return 2 + size + 5 * (size / kStoredBlock + 1) + 4; }

inline int compress2(Bytef* out, uLongf* outSize, const Bytef* in, uLong size, int /*level*/) {
  if (*outSize < compressBound(size)) return Z_BUF_ERROR;
  Bytef* p = out;
  *p++ = 0x78;  // deflate, 32 KiB window
  *p++ = 0x01;  // no dictionary, fastest; the header is a multiple of 31
  uint32_t a = 1, b = 0;
  uLong done = 0;
  do {
    uLong n = size - done < kStoredBlock ? size - done : kStoredBlock;
    bool last = done + n == size;
    *p++ = last ? 1 : 0;
    *p++ = Bytef(n);
    *p++ = Bytef(n >> 8);
    *p++ = Bytef(~n);
    *p++ = Bytef(~n >> 8);
    for (uLong i = 0; i < n; ++i) {
      Bytef byte = in[done + i];
      *p++ = byte;
      a = (a + byte) % 65521;
      b = (b + a) % 65521;
    }
    done += n;
  } while (done < size);
  uint32_t adler = (b << 16) | a;
  *p++ = Bytef(adler >> 24);
  *p++ = Bytef(adler >> 16);
  *p++ = Bytef(adler >> 8);
  *p++ = Bytef(adler);
  *outSize = uLongf(p - out);
  return Z_OK;
}
