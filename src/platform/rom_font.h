// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The platform's own 8x8 character shapes (code page 437), as a PC's ROM
// and character-set driver would hold them.
#pragma once

#include <cstdint>

extern const uint8_t kRomFont[2048];
