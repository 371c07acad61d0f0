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

}  // namespace
