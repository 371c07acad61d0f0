#include "frontends/host/framebuffer_image.h"

uint32_t cgaColour(uint8_t index) {
  static const uint32_t kColours[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                        0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                        0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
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
  int width = display.pixelWidth();
  std::vector<uint32_t> pixels(size_t(width) * Display::kPixelRows);
  for (int y = 0; y < Display::kPixelRows; ++y)
    for (int x = 0; x < width; ++x) pixels[size_t(y) * width + x] = pixelColour(display, display.pixel(x, y));
  return pixels;
}
