// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Drives the window's scaling: whole multiples repeat pixels exactly, other
// sizes blend only the seams, and the centre of every source pixel's area
// keeps its colour, so that the picture can be read back at any size.
#include "frontends/host/sharp_bilinear.h"

#include <gtest/gtest.h>

namespace {

// A picture of distinct colours, as many as it has pixels.
Picture numbered(int width, int height) {
  Picture p{width, height, {}};
  for (int i = 0; i < width * height; ++i) p.pixels.push_back(uint32_t(i * 2654435761u) & 0xFFFFFF);
  return p;
}

TEST(SharpBilinear, WholeMultiplesRepeatEachPixel) {
  Picture source = numbered(5, 3);
  Picture out = sharpBilinear(source, 15, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 15; ++x)
      ASSERT_EQ(out.pixels[size_t(y) * 15 + x], source.pixels[size_t(y / 2) * 5 + x / 3]) << x << "," << y;
}

// Each source pixel is read back from the output pixel under its centre;
// below twice the size that pixel may be a seam, but one the source pixel
// dominates.
TEST(SharpBilinear, CentresKeepTheirColourAtAnySize) {
  struct {
    int sw, sh, w, h;
  } cases[] = {{640, 200, 1000, 750}, {640, 200, 1440, 1080}, {640, 200, 640, 480},
               {320, 200, 1000, 750}, {640, 200, 2880, 2160}, {7, 5, 10, 12}};
  for (const auto& c : cases) {
    Picture source{c.sw, c.sh, {}};
    for (int i = 0; i < c.sw * c.sh; ++i) source.pixels.push_back((i * 2654435761u) >> 31 ? 0xFFFFFF : 0);
    Picture out = sharpBilinear(source, c.w, c.h);
    int wrong = 0;
    for (int y = 0; y < c.sh; ++y)
      for (int x = 0; x < c.sw; ++x) {
        int ox = int((2 * x + 1) * int64_t(c.w) / (2 * c.sw)), oy = int((2 * y + 1) * int64_t(c.h) / (2 * c.sh));
        uint32_t shown = out.pixels[size_t(oy) * size_t(c.w) + size_t(ox)] & 0xFF;
        uint32_t wanted = source.pixels[size_t(y) * size_t(c.sw) + size_t(x)] & 0xFF;
        wrong += (shown >= 128) != (wanted >= 128);
      }
    EXPECT_EQ(wrong, 0) << c.sw << "x" << c.sh << " to " << c.w << "x" << c.h;
  }
}

// Down a column of a two-colour picture scaled 2.4 times: rows of pure
// colour, with at most one blended row between two source rows.
TEST(SharpBilinear, OnlySeamsAreBlended) {
  Picture source{1, 10, {}};
  for (int y = 0; y < 10; ++y) source.pixels.push_back(y % 2 ? 0xFFFFFF : 0x000000);
  Picture out = sharpBilinear(source, 1, 24);
  int blended = 0, run = 0;
  for (uint32_t p : out.pixels) {
    bool pure = p == 0xFFFFFF || p == 0x000000;
    blended += !pure;
    run = pure ? 0 : run + 1;
    EXPECT_LE(run, 1);
  }
  EXPECT_LE(blended, 9);
  // Greys are even: the three channels blend alike.
  for (uint32_t p : out.pixels) EXPECT_TRUE((p & 0xFF) == (p >> 8 & 0xFF) && (p & 0xFF) == (p >> 16));
}

TEST(SharpBilinear, ShrinksBelowOneTimes) {
  Picture source{640, 200, std::vector<uint32_t>(640 * 200, 0x5555FF)};
  Picture out = sharpBilinear(source, 160, 100);
  ASSERT_EQ(out.pixels.size(), 160u * 100u);
  for (uint32_t p : out.pixels) ASSERT_EQ(p, 0x5555FFu);
}

// A window rescales only the output rows that read the source rows that
// changed: those rows, scaled alone, must be the whole picture's rows, and
// no row outside them may differ.
TEST(SharpBilinear, RowsReadingAChangeAreAllThatChange) {
  struct {
    int sw, sh, w, h, top, bottom;
  } cases[] = {{640, 200, 640, 480, 16, 24}, {640, 200, 1280, 960, 0, 8},    {640, 200, 1000, 750, 192, 200},
               {320, 200, 1440, 1080, 7, 9}, {640, 200, 640, 400, 100, 101}, {640, 200, 160, 100, 40, 48}};
  for (const auto& c : cases) {
    Picture before = numbered(c.sw, c.sh), after = before;
    for (int y = c.top; y < c.bottom; ++y)
      for (int x = 0; x < c.sw; ++x) after.pixels[size_t(y) * size_t(c.sw) + size_t(x)] ^= 0x808080;
    Picture wholeBefore = sharpBilinear(before, c.w, c.h), wholeAfter = sharpBilinear(after, c.w, c.h);
    SharpBilinear scaler(c.sw, c.sh, c.w, c.h);
    SharpBilinear::Rows rows = scaler.reading(c.top, c.bottom);
    ASSERT_LT(rows.first, rows.last);
    std::vector<uint32_t> band(size_t(c.w) * size_t(rows.last - rows.first));
    scaler.scale(after.pixels.data(), rows, band.data(), c.w);
    for (int y = 0; y < c.h; ++y) {
      auto row = [&](const Picture& p) {
        return std::vector<uint32_t>(p.pixels.begin() + y * c.w, p.pixels.begin() + (y + 1) * c.w);
      };
      if (y >= rows.first && y < rows.last)
        EXPECT_EQ(
            std::vector<uint32_t>(band.begin() + (y - rows.first) * c.w, band.begin() + (y - rows.first + 1) * c.w),
            row(wholeAfter))
            << c.w << "x" << c.h << " row " << y;
      else
        EXPECT_EQ(row(wholeBefore), row(wholeAfter)) << c.w << "x" << c.h << " row " << y << " changed outside";
    }
  }
}

}  // namespace
