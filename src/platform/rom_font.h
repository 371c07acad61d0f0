// The platform's own 8x8 character shapes (code page 437), as a PC's ROM
// and character-set driver would hold them.
#pragma once

#include <cstdint>

extern const uint8_t kRomFont[2048];
