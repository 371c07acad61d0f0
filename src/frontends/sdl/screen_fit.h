// Where the 640x200 screen goes in the window. The picture's shape is that
// of the CGA screen on its monitor: each pixel row shown twice (640x400), or
// exactly 4:3 (640x480) on request; the 320-pixel rows of mode 4 are
// stretched to the same width. It is scaled by a whole factor, the largest
// that fits, and centred with black bars; an output smaller than one times
// gets the picture shrunk to fit, its shape kept.
#pragma once

struct ScreenRect {
  int x, y, w, h;
  bool operator==(const ScreenRect&) const = default;
};

struct ScreenSize {
  int w, h;
};

// The picture at scale 1.
ScreenSize baseScreenSize(bool exactAspect);
ScreenRect fitScreen(int outputWidth, int outputHeight, bool exactAspect);
// The largest whole scale whose picture fits in width x height; at least 1.
int scaleToFit(int width, int height, bool exactAspect);
