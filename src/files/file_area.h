// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The small fixed data of the files subsystem, in the scratch area after
// the name that placeName writes there (bytes 0 to 31).
#pragma once

#include "app/memory_layout.h"

namespace file_area {
constexpr uint16_t extensions = 32;  // five NUL-ended extensions of 4 bytes
constexpr uint16_t searchArea = 52;  // the 43-byte area of the directory search
constexpr uint16_t readByte = 95;    // the byte a text file is read through
constexpr uint16_t end = 96;
}  // namespace file_area

static_assert(file_area::end <= kScratchSize, "the file area must fit the scratch area");
