// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Sharp-bilinear scaling of a picture to any larger size: nearest-neighbour,
// except that an output pixel across the seam of two source pixels mixes
// them linearly by the share of it each covers (as if the picture had been
// enlarged by a large whole factor, then scaled down linearly). Pixels stay
// crisp blocks at any size, whole multiples are exact, and each seam is
// blended over at most one output pixel, across and down separately. A
// smaller size takes the nearest pixel.
#pragma once

#include <cstdint>
#include <vector>

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row
};

// The picture at width x height (both at least 1).
Picture sharpBilinear(const Picture& source, int width, int height);

// The same scaling worked out once for one pair of sizes, so that a window
// can scale only the rows that changed.
class SharpBilinear {
 public:
  struct Rows {
    int first, last;  // output rows [first, last)
  };
  SharpBilinear(int sourceWidth, int sourceHeight, int width, int height);
  // The output rows that read any of source rows [top, bottom).
  Rows reading(int top, int bottom) const;
  // Output rows `rows` from the source's pixels (sourceWidth x sourceHeight),
  // into out, `pitch` pixels a row, row rows.first first.
  void scale(const uint32_t* source, Rows rows, uint32_t* out, int pitch) const;

 private:
  // Where an output pixel takes its colour along one axis: source pixels
  // `first` and `second`, `second` weighing `weight` / 256.
  struct Tap {
    int first, second;
    uint32_t weight;
  };
  static std::vector<Tap> taps(int source, int output);

  int sourceWidth_;
  std::vector<Tap> across_, down_;
};
