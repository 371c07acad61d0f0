// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Where the 640x200 screen goes in the window. The picture's shape is that
// of the CGA screen on its 4:3 monitor (640x480 a step, each pixel 2.4 times
// as tall as wide), or each pixel row shown twice (640x400) on request; the
// 320-pixel rows of mode 4 are stretched to the same width. By default the
// picture fills the output at the largest size that keeps its shape; with
// whole multiples, it is scaled by the largest whole factor that fits. It
// is centred with black bars; an output smaller than one times gets the
// picture shrunk to fit, its shape kept.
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
ScreenRect fitScreen(int outputWidth, int outputHeight, bool exactAspect, bool wholeMultiples);
// The largest whole scale whose picture fits in width x height; at least 1.
int scaleToFit(int width, int height, bool exactAspect);
