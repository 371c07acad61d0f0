// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The paper a 9-needle printer is fed with, and the unit every position on
// it is counted in: 1/8640 inch, which holds exactly the head's horizontal
// steps (1/60 to 1/240 inch, the character pitches 10 to 20 per inch cut
// into 8 dots) and its vertical ones (1/72 inch needles, 1/216 inch feeds).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace printer_render {

using Units = int64_t;
constexpr Units kUnitsPerInch = 8640;
constexpr Units kUnitsPerPoint = kUnitsPerInch / 72;

struct Paper {
  Units width;
  Units height;  // one sheet of fanfold: the distance between perforations
  bool operator==(const Paper&) const = default;
};

// US Letter fanfold, 8.5 x 11 inches: the sheets the programs' page lengths
// assume (66 lines of 1/6 inch).
constexpr Paper kLetter{kUnitsPerInch * 17 / 2, kUnitsPerInch * 11};
// A4, 210 x 297 mm.
constexpr Paper kA4{kUnitsPerInch * 210 * 10 / 254, kUnitsPerInch * 297 * 10 / 254};

// "letter" or "a4", in any case.
std::optional<Paper> paperNamed(const std::string& name);

// Where the head prints on a sheet: its column 0 a quarter inch from the
// left edge (80 columns of 1/10 inch centred on 8.5 inches), and the top
// needle of the first line at the top of form, the top of the sheet, so
// that 66 lines of 1/6 inch fill an 11-inch sheet.
constexpr Units kHeadLeft = kUnitsPerInch / 4;
constexpr Units kTopOfForm = 0;

}  // namespace printer_render
