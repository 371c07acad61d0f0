// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Drives where the window puts the screen: filling the output in its shape,
// whole-factor scaling, black bars, shrinking below one times, and the
// window's first scale.
#include "frontends/sdl/screen_fit.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenFit, PlacesTheScreenInTheOutput) {
  struct {
    int w, h;
    bool exact, whole;
    ScreenRect place;
  } cases[] = {
      // 4:3, filling the output.
      {640, 480, true, false, {0, 0, 640, 480}},
      {1000, 900, true, false, {0, 75, 1000, 750}},
      {1920, 1080, true, false, {240, 0, 1440, 1080}},
      {1001, 1000, true, false, {0, 124, 1001, 751}},
      {300, 100, true, false, {83, 0, 133, 100}},
      // 4:3, whole multiples.
      {1920, 1080, true, true, {320, 60, 1280, 960}},
      {1000, 900, true, true, {180, 210, 640, 480}},
      {640, 400, true, true, {53, 0, 533, 400}},
      // Doubled rows.
      {1920, 1080, false, false, {96, 0, 1728, 1080}},
      {640, 400, false, true, {0, 0, 640, 400}},
      {1280, 800, false, true, {0, 0, 1280, 800}},
      {1400, 900, false, true, {60, 50, 1280, 800}},
      {1279, 800, false, true, {319, 200, 640, 400}},
      {1920, 1080, false, true, {320, 140, 1280, 800}},
      {320, 300, false, true, {0, 50, 320, 200}},
      {600, 100, false, true, {220, 0, 160, 100}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fitScreen(c.w, c.h, c.exact, c.whole), c.place)
        << c.w << "x" << c.h << (c.exact ? " 4:3" : " doubled rows") << (c.whole ? " whole" : " fit");
}

TEST(ScreenFit, FirstScaleFitsTheDesktop) {
  EXPECT_EQ(scaleToFit(1920, 1032, false), 2);
  EXPECT_EQ(scaleToFit(3840, 2100, false), 5);
  EXPECT_EQ(scaleToFit(3840, 2100, true), 4);
  EXPECT_EQ(scaleToFit(500, 300, false), 1);  // never below one
}

}  // namespace
