// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/framebuffer_image.h"

uint32_t cgaColour(uint8_t index) {
  static const uint32_t kColours[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                        0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  return kColours[index & 15];
}

uint8_t pixelCgaIndex(const Display& display, uint8_t value) {
  if (display.mode() != 4) return value ? 15 : 0;
  // Palette 0: green, red, brown over the background colour; palette 1:
  // cyan, magenta, white.
  static const uint8_t kPalettes[2][3] = {{2, 4, 6}, {3, 5, 7}};
  return value ? kPalettes[display.palette()][value - 1] : display.background();
}

uint32_t pixelColour(const Display& display, uint8_t value) { return cgaColour(pixelCgaIndex(display, value)); }

std::vector<uint32_t> framebufferPixels(const Display& display) {
  std::vector<uint32_t> pixels(size_t(display.pixelWidth()) * Display::kPixelRows);
  framebufferRows(display, 0, Display::kPixelRows, pixels.data());
  return pixels;
}

void framebufferRows(const Display& display, int top, int bottom, uint32_t* pixels) {
  // A byte holds 8 pixels of 1 bit in mode 6 and 4 of 2 bits in mode 4 (the
  // leftmost in the high bits); text modes show a blank framebuffer.
  int bits = display.mode() == 4 ? 2 : 1;
  uint32_t colours[4];
  for (uint8_t v = 0; v < 4; ++v) colours[v] = pixelColour(display, v);
  const uint8_t* byte = &display.framebuffer()[size_t(top) * Display::kBytesPerRow];
  for (const uint8_t* end = byte + size_t(bottom - top) * Display::kBytesPerRow; byte < end; ++byte)
    for (int shift = 8 - bits; shift >= 0; shift -= bits) *pixels++ = colours[(*byte >> shift) & ((1 << bits) - 1)];
}
