// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The machine's data segment: 64 KiB addressed by 16-bit positions.
// Every access is bounds-checked: a read outside the space gives 0, a write
// outside it is dropped, and both are counted so tests can assert none happen.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the data space is stored little-endian");

using Pos = uint16_t;  // a position in the data space; 0 is never an area start

class DataSpace {
 public:
  static constexpr uint32_t kSize = 65536;

  uint8_t byte(uint32_t p) const {
    if (p >= kSize) return fault(), 0;
    return bytes_[p];
  }
  void setByte(uint32_t p, uint8_t v) {
    if (p >= kSize) return fault();
    bytes_[p] = v;
  }
  uint16_t word(uint32_t p) const {
    if (p + 1 >= kSize) return fault(), 0;
    return uint16_t(bytes_[p] | (bytes_[p + 1] << 8));
  }
  void setWord(uint32_t p, uint16_t v) {
    if (p + 1 >= kSize) return fault();
    bytes_[p] = uint8_t(v);
    bytes_[p + 1] = uint8_t(v >> 8);
  }

  // Copies count bytes from src to dst; ranges may overlap.
  void move(uint32_t dst, uint32_t src, uint32_t count) {
    if (!inside(dst, count) || !inside(src, count)) return fault();
    std::memmove(&bytes_[dst], &bytes_[src], count);
  }
  void fill(uint32_t p, uint32_t count, uint8_t v) {
    if (!inside(p, count)) return fault();
    std::memset(&bytes_[p], v, count);
  }
  // Adds delta to count consecutive words from p (16-bit wrap-around).
  void addToWords(uint32_t p, uint32_t count, int delta) {
    if (!inside(p, 2 * count)) return fault();
    uint8_t* w = &bytes_[p];
    for (uint32_t i = 0; i < count; ++i) {
      uint16_t v;
      std::memcpy(&v, w + 2 * i, 2);  // the space is little-endian, as the host is
      v = uint16_t(v + delta);
      std::memcpy(w + 2 * i, &v, 2);
    }
  }
  // Read-only view of count bytes from p, or nullptr when outside.
  const uint8_t* view(uint32_t p, uint32_t count) const {
    if (!inside(p, count)) return fault(), nullptr;
    return &bytes_[p];
  }
  uint8_t* span(uint32_t p, uint32_t count) {
    if (!inside(p, count)) return fault(), nullptr;
    return &bytes_[p];
  }

  uint32_t faults() const { return faults_; }
  // Back to the state at power-on: every byte 0, no fault counted.
  void reset() {
    bytes_.fill(0);
    faults_ = 0;
  }

 private:
  static bool inside(uint32_t p, uint32_t count) { return p <= kSize && count <= kSize - p; }
  void fault() const { ++faults_; }

  std::array<uint8_t, kSize> bytes_{};
  mutable uint32_t faults_ = 0;
};
