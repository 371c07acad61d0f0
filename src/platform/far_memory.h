// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Real-mode memory as the engine sees it through far pointers: the program's
// data segment, the ROM character shapes, the interrupt vector table and the
// memory of an optional resident character-shape service. Anything else reads
// as 0 and ignores writes.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/data_space.h"

struct FarPtr {
  uint16_t segment = 0;
  uint16_t offset = 0;
  uint32_t linear() const { return (uint32_t(segment) << 4) + offset; }
  bool isNull() const { return segment == 0 && offset == 0; }
  bool operator==(const FarPtr&) const = default;
};

class FarMemory {
 public:
  static constexpr uint16_t kDataSegment = 0x1000;
  static constexpr uint16_t kRomFontSegment = 0xF000;  // full 256-glyph table
  static constexpr uint16_t kRomFontOffset = 0xA000;
  static constexpr uint16_t kResidentSegment = 0xC800;

  explicit FarMemory(DataSpace& data);

  uint8_t read(uint32_t linear) const;
  // Direct view of count bytes from linear when they lie wholly in one of
  // the memories above, else nullptr. Inline: every glyph drawn reads its
  // table through here.
  const uint8_t* direct(uint32_t linear, uint32_t count) const {
    if (linear >= kDataBase && linear - kDataBase <= DataSpace::kSize - count)
      return data_.view(linear - kDataBase, count);
    if (linear >= kRomBase && linear - kRomBase + count <= 2048) return romFont_ + (linear - kRomBase);
    if (residentInstalled_ && linear >= kResidentBase && linear - kResidentBase + count <= resident_.size())
      return resident_.data() + (linear - kResidentBase);
    return nullptr;
  }
  // Copies the 8 bytes of a glyph from linear into out (bytes outside
  // memory read as 0).
  void readGlyph(uint32_t linear, uint8_t out[8]) const {
    if (const uint8_t* d = direct(linear, 8))
      std::memcpy(out, d, 8);
    else
      for (uint32_t i = 0; i < 8; ++i) out[i] = read(linear + i);
  }
  void write(uint32_t linear, uint8_t v);
  // Copies the 8 bytes of a glyph to linear (bytes outside memory are
  // dropped).
  void writeGlyph(uint32_t linear, const uint8_t bytes[8]) {
    if (linear >= kDataBase && linear - kDataBase <= DataSpace::kSize - 8)
      std::memcpy(data_.span(linear - kDataBase, 8), bytes, 8);
    else
      for (uint32_t i = 0; i < 8; ++i) write(linear + i, bytes[i]);
  }

  FarPtr dataPointer(Pos p) const { return {kDataSegment, p}; }
  FarPtr romFont() const { return {kRomFontSegment, kRomFontOffset}; }

  // Interrupt vectors (the table at 0000:0000).
  FarPtr vector(uint8_t n) const { return vectors_[n]; }
  void setVector(uint8_t n, FarPtr p) { vectors_[n] = p; }

  // Installs a resident character-shape service whose table holds `glyphs`
  // (2048 bytes); sets vector 60h and points vector 1Fh at its second half.
  void installResidentGlyphs(const uint8_t* glyphs);
  bool residentInstalled() const { return residentInstalled_; }
  // Video function 14h of the resident service: where its table lies.
  FarPtr residentTable() const { return {kResidentSegment, 0x0020}; }

 private:
  static constexpr uint32_t kDataBase = uint32_t(kDataSegment) << 4;
  static constexpr uint32_t kRomBase = (uint32_t(kRomFontSegment) << 4) + kRomFontOffset;
  static constexpr uint32_t kResidentBase = uint32_t(kResidentSegment) << 4;

  DataSpace& data_;
  const uint8_t* romFont_;
  std::array<FarPtr, 256> vectors_{};
  std::array<uint8_t, 2048 + 32> resident_{};
  bool residentInstalled_ = false;
};
