// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The settings of a 9-needle ESC/P printer as the commands leave them, and
// the sizes that follow from them. Horizontal positions count from the
// head's column 0, vertical ones along the paper from the first top of form.
#pragma once

#include <array>
#include <cstdint>

#include "printer_render/paper.h"

namespace printer_render {

enum class Pitch : uint8_t { pica, elite, fifteen };  // 10, 12 and 15 characters to the inch
enum class Script : uint8_t { none, super, sub };

struct EscpState {
  // Type style.
  Pitch pitch = Pitch::pica;
  bool condensed = false;
  bool doubleWidth = false;      // ESC "W", ESC "!" bit 5
  bool doubleWidthLine = false;  // SO: until the end of the line or DC4
  bool doubleHeight = false;
  bool emphasized = false;
  bool doubleStrike = false;
  bool italic = false;
  bool underline = false;
  Script script = Script::none;
  Units extraSpace = 0;  // ESC SP: added to the right of each character

  // Characters.
  uint8_t nationalSet = 0;
  bool italicTable = false;           // ESC "t" 0: codes 128-255 print 0-127 in italics
  bool upperControlPrintable = true;  // ESC "6" / "7": codes 128-159
  int msb = -1;                       // ESC "=" / ">": bit 7 forced to 0 or 1, -1 as sent

  // Bit images: the density ESC "K", "L", "Y" and "Z" stand for (ESC "?").
  std::array<uint8_t, 4> imageDensity = {0, 1, 2, 3};

  // The line.
  Units x = 0;
  Units leftMargin = 0;
  Units rightMargin = 80 * kPicaWidth;
  std::array<Units, 32> tabs{};
  uint8_t tabCount = 0;

  // The paper.
  Units y = 0;
  Units lineSpacing = kUnitsPerInch / 6;
  Units formTop = 0;  // top of the current form
  Units formLength;
  Units skipOverPerforation = 0;
  std::array<std::array<Units, 16>, 8> verticalTabs{};  // channels of ESC "b"; ESC "B" is channel 0
  std::array<uint8_t, 8> verticalTabCount{};
  uint8_t verticalChannel = 0;

  static constexpr Units kPicaWidth = kUnitsPerInch / 10;
  static constexpr Units kWidestLine = 136 * kPicaWidth;  // a wide carriage's 13.6 inches

  explicit EscpState(Units paperLength) : formLength(paperLength) { setDefaultTabs(); }

  void setDefaultTabs() {
    tabCount = 32;
    for (int i = 0; i < 32; ++i) tabs[size_t(i)] = Units(8 * (i + 1)) * kPicaWidth;
  }

  // The width of a character cell in the pitch alone, as margins and tab
  // stops are counted.
  Units columnWidth() const {
    switch (pitch) {
      case Pitch::elite: return condensed ? kUnitsPerInch / 20 : kUnitsPerInch / 12;
      case Pitch::fifteen: return kUnitsPerInch / 15;
      case Pitch::pica: break;
    }
    return condensed ? kUnitsPerInch * 7 / 120 : kPicaWidth;  // condensed pica: 17.14 to the inch
  }
  bool wide() const { return doubleWidth || doubleWidthLine; }
  // The cell a character takes, its extra space included.
  Units characterWidth() const { return (columnWidth() + extraSpace) * (wide() ? 2 : 1); }
};

}  // namespace printer_render
