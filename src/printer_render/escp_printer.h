// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A 9-needle ESC/P dot-matrix printer fed with a job's bytes: the commands
// of the Epson 9-needle set move the head and the paper and change the
// type; characters are drawn from an 8x8 glyph table scaled to the pitch,
// bit images as columns of needles. Every escape sequence, known or not,
// is read with its own argument count, so no byte stream can make the
// printer lose step; a sequence cut off by the end of the job is dropped.
#pragma once

#include <cstdint>
#include <span>

#include "printer_render/printed_sheets.h"

namespace printer_render {

// `glyphs`: 256 pictures of 8 row bytes, top row first, bit 7 leftmost.
PrintedSheets printJob(std::span<const uint8_t> bytes, const Paper& paper, const uint8_t* glyphs);

}  // namespace printer_render
