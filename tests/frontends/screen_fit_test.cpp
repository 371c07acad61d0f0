// Drives where the window puts the screen: whole-factor scaling, black bars,
// shrinking below one times, and the window's first scale.
#include <gtest/gtest.h>

#include "frontends/sdl/screen_fit.h"

namespace {

TEST(ScreenFit, PlacesTheScreenInTheOutput) {
  struct {
    int w, h;
    bool exact;
    ScreenRect place;
  } cases[] = {
      {640, 400, false, {0, 0, 640, 400}},      {1280, 800, false, {0, 0, 1280, 800}},
      {1400, 900, false, {60, 50, 1280, 800}},  {1279, 800, false, {319, 200, 640, 400}},
      {1920, 1080, false, {320, 140, 1280, 800}}, {320, 300, false, {0, 50, 320, 200}},
      {600, 100, false, {220, 0, 160, 100}},    {640, 480, true, {0, 0, 640, 480}},
      {1920, 1080, true, {320, 60, 1280, 960}},  {640, 400, true, {53, 0, 533, 400}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fitScreen(c.w, c.h, c.exact), c.place) << c.w << "x" << c.h << (c.exact ? " 4:3" : "");
}

TEST(ScreenFit, FirstScaleFitsTheDesktop) {
  EXPECT_EQ(scaleToFit(1920, 1032, false), 2);
  EXPECT_EQ(scaleToFit(3840, 2100, false), 5);
  EXPECT_EQ(scaleToFit(3840, 2100, true), 4);
  EXPECT_EQ(scaleToFit(500, 300, false), 1);  // never below one
}

}  // namespace
