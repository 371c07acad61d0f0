// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Drives the colours the window and the terminal give pixel values: white
// on black in mode 6, palette 0 over the background colour in mode 4.
#include <gtest/gtest.h>

#include "frontends/host/framebuffer_image.h"

namespace {

TEST(FramebufferColour, ModesAndPalette) {
  DataSpace data;
  FarMemory memory(data);
  Display display(memory);
  display.setMode(6);
  EXPECT_EQ(pixelColour(display, 0), 0x000000u);
  EXPECT_EQ(pixelColour(display, 1), 0xFFFFFFu);
  display.setMode(4);
  display.selectPalette(0);
  display.setBackground(1);
  const uint32_t blue = 0x0000AA, green = 0x00AA00, red = 0xAA0000, brown = 0xAA5500;
  EXPECT_EQ(pixelColour(display, 0), blue);
  EXPECT_EQ(pixelColour(display, 1), green);
  EXPECT_EQ(pixelColour(display, 2), red);
  EXPECT_EQ(pixelColour(display, 3), brown);
  display.setBackground(14);
  EXPECT_EQ(pixelColour(display, 0), 0xFFFF55u);  // yellow
  EXPECT_EQ(pixelCgaIndex(display, 0), 14);
}

// The window converts the framebuffer byte by byte: each pixel must come
// out where pixel() reads it, in its colour, in both modes and in a text
// mode (blank).
TEST(FramebufferColour, RowsGiveEachPixelItsColour) {
  DataSpace data;
  FarMemory memory(data);
  Display display(memory);
  for (uint8_t mode : {uint8_t(6), uint8_t(4), uint8_t(3)}) {
    display.setMode(mode);
    display.setBackground(1);
    for (int row = 0; row < Display::kCellRows; row += 3) {
      display.setCursor(uint8_t(row), uint8_t(row));
      display.writeGlyphRun(reinterpret_cast<const uint8_t*>("Pixels"), 6, uint8_t(1 + row % 3));
    }
    int width = display.pixelWidth();
    std::vector<uint32_t> pixels = framebufferPixels(display);
    ASSERT_EQ(pixels.size(), size_t(width) * Display::kPixelRows);
    for (int y = 0; y < Display::kPixelRows; ++y)
      for (int x = 0; x < width; ++x)
        ASSERT_EQ(pixels[size_t(y * width + x)], pixelColour(display, display.pixel(x, y)))
            << int(mode) << ": " << x << "," << y;
    std::vector<uint32_t> band(size_t(width) * 3);
    framebufferRows(display, 17, 20, band.data());
    EXPECT_TRUE(std::equal(band.begin(), band.end(), pixels.begin() + 17 * width)) << int(mode);
  }
}

}  // namespace
