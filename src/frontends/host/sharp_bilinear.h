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
