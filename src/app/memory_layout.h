// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Fixed positions of the areas in the data space. Position 0 is never the
// start of an area, so 0 can mean "none".
#pragma once

#include <initializer_list>

#include "platform/data_space.h"

struct MemoryLayout {
  Pos settings;
  Pos lineTable;  // the line starts, 1001 entries and the end mark
  Pos textArea;   // first of the areas cleared at each new document
  uint16_t textAreaSize;
  Pos outlineArea;
  Pos dictionaryArea;
  Pos helpArea;
  Pos treeArea;  // utilitaires: the tree being edited, in place of the three above
  uint16_t clearedBlockSize;
  Pos iconArea;
  Pos fontArea;
  Pos wastebasket;
  Pos workBuffer;
  uint16_t workBufferSize;
  Pos graphicLine;
  Pos fontTable;    // the screen layer's 256 glyphs
  Pos screenState;  // the screen layer's variables, see ScreenVar
  Pos printState;   // the printing variables, see print_var
  Pos scratch;      // small texts built by the engine (file extensions)
  Pos keyWait;      // what the program waits for a key in, see ui/key_wait.h
  Pos utilities;    // utilitaires: its main menu's texts and flag, see utilities_area.h
};

constexpr uint16_t kTextAreaSize = 17000;
constexpr uint16_t kOutlineAreaSize = 10000;
constexpr uint16_t kDictionaryAreaSize = 10000;
constexpr uint16_t kHelpAreaSize = 5000;
constexpr uint16_t kClearedBlockSize = 43500;
constexpr uint16_t kIconAreaSize = 1920;
constexpr uint16_t kFontAreaSize = 8321;
constexpr uint16_t kWastebasketSize = 1500;
constexpr uint16_t kGraphicLineSize = 1280;
constexpr uint16_t kUtilitiesTextAreaSize = 5000;
constexpr uint16_t kTreeAreaSize = 10000;
constexpr uint16_t kUtilitiesClearedBlockSize = 31500;
constexpr uint16_t kScratchSize = 128;
constexpr uint16_t kKeyWaitSize = 4;
constexpr uint16_t kUtilitiesAreaSize = 384;
constexpr uint16_t kFontTableSize = 2048;

// Offsets of the printing variables (bytes) in the print-state area: the
// printer port's selection, and the flag that routes characters and line
// ends to the graphic line while special printing runs.
namespace print_var {
constexpr uint16_t printerNumber = 0;
constexpr uint16_t imageDensity = 1;
constexpr uint16_t specialMode = 2;
}  // namespace print_var

// The layout for a record of recordSize bytes with the line table inside
// (at lineTableOffset) or, when lineTableOffset is 0, just after it.
constexpr MemoryLayout makeMemoryLayout(uint16_t lineTableOffset, uint16_t workBufferSize) {
  MemoryLayout m{};
  m.settings = 16;
  m.lineTable = lineTableOffset ? Pos(m.settings + lineTableOffset) : Pos(m.settings + 1764);
  m.textArea = Pos(m.settings + 3772);
  m.textAreaSize = kTextAreaSize;
  m.outlineArea = Pos(m.textArea + kTextAreaSize);
  m.dictionaryArea = Pos(m.outlineArea + kOutlineAreaSize);
  m.helpArea = Pos(m.dictionaryArea + kDictionaryAreaSize);
  m.clearedBlockSize = kClearedBlockSize;
  m.iconArea = Pos(m.textArea + kClearedBlockSize);
  m.fontArea = Pos(m.iconArea + kIconAreaSize);
  m.wastebasket = Pos(m.fontArea + kFontAreaSize);
  m.workBuffer = Pos(m.wastebasket + kWastebasketSize);
  m.workBufferSize = workBufferSize;
  m.graphicLine = Pos(m.workBuffer + 1500);
  m.fontTable = Pos(m.graphicLine + kGraphicLineSize);
  m.screenState = Pos(m.fontTable + kFontTableSize);
  m.printState = Pos(m.screenState + 32);
  m.scratch = Pos(m.printState + 16);
  m.keyWait = Pos(m.scratch + kScratchSize);
  return m;
}
static_assert(makeMemoryLayout(0, 1500).keyWait + kKeyWaitSize <= DataSpace::kSize, "areas must fit the data space");

// utilitaires: the record and line table of edition 1.01, a smaller text
// area followed by the tree area, and behind the cleared block the areas of
// the editors, moved down with the icon area.
constexpr MemoryLayout makeUtilitiesLayout() {
  MemoryLayout m = makeMemoryLayout(0, 1500);
  Pos below = m.iconArea;
  m.textAreaSize = kUtilitiesTextAreaSize;
  m.outlineArea = m.dictionaryArea = m.helpArea = 0;
  m.treeArea = Pos(m.textArea + kUtilitiesTextAreaSize);
  m.clearedBlockSize = kUtilitiesClearedBlockSize;
  m.iconArea = Pos(m.textArea + kUtilitiesClearedBlockSize);
  uint16_t shift = uint16_t(below - m.iconArea);
  for (Pos* p : {&m.fontArea, &m.wastebasket, &m.workBuffer, &m.graphicLine, &m.fontTable, &m.screenState,
                 &m.printState, &m.scratch, &m.keyWait})
    *p = Pos(*p - shift);
  m.utilities = Pos(m.keyWait + kKeyWaitSize);
  return m;
}
static_assert(makeUtilitiesLayout().treeArea + kTreeAreaSize <= makeUtilitiesLayout().iconArea,
              "the tree area lies in the cleared block");
static_assert(makeUtilitiesLayout().utilities + kUtilitiesAreaSize <= DataSpace::kSize,
              "areas must fit the data space");
