// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "platform/far_memory.h"

#include <algorithm>

#include "platform/rom_font.h"

FarMemory::FarMemory(DataSpace& data) : data_(data), romFont_(kRomFont) {
  // As on a PC with a character-set driver loaded: glyphs 128-255 of the
  // graphics modes come from the platform's own table until a program
  // points the vector elsewhere.
  vectors_[0x1F] = {kRomFontSegment, uint16_t(kRomFontOffset + 1024)};
}

uint8_t FarMemory::read(uint32_t linear) const {
  if (linear >= kDataBase && linear < kDataBase + DataSpace::kSize) return data_.byte(linear - kDataBase);
  if (linear >= kRomBase && linear < kRomBase + 2048) return kRomFont[linear - kRomBase];
  if (residentInstalled_ && linear >= kResidentBase && linear < kResidentBase + resident_.size())
    return resident_[linear - kResidentBase];
  return 0;
}

void FarMemory::write(uint32_t linear, uint8_t v) {
  if (linear >= kDataBase && linear < kDataBase + DataSpace::kSize) return data_.setByte(linear - kDataBase, v);
  if (residentInstalled_ && linear >= kResidentBase && linear < kResidentBase + resident_.size())
    resident_[linear - kResidentBase] = v;
}

void FarMemory::installResidentGlyphs(const uint8_t* glyphs) {
  uint32_t start = residentTable().linear() - kResidentBase;
  std::copy(glyphs, glyphs + 2048, resident_.begin() + start);
  residentInstalled_ = true;
  vectors_[0x60] = {kResidentSegment, 0x0010};  // the service's entry point
  vectors_[0x1F] = {kResidentSegment, uint16_t(residentTable().offset + 1024)};
}
