// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/sharp_bilinear.h"

#include <algorithm>

// Scales pictures from two tables worked out in advance: each tap names the one or two source
// pixels that an output column or row draws on. The constructor builds the tables once, reading()
// finds the output rows that a change in the source touches, and scale() paints such rows. From 2
// pixels to 3, the middle one spans the seam and mixes both at 128 / 256.
std::vector<SharpBilinear::Tap> SharpBilinear::taps(int source, int output) {
  std::vector<Tap> result(static_cast<size_t>(output));
  for (int i = 0; i < output; ++i) {
    // The output pixel covers [begin, end) of the source, in 1/output-th
    // parts of a source pixel.
    int64_t begin = int64_t(i) * source, end = begin + source;
    // `end` is outside the span: without the - 1, the last output pixel would read one past the
    // source.
    int first = int(begin / output), last = int((end - 1) / output);
    // Shrinking takes the pixel under the middle of the span: 4 to 2 picks pixels 1 and 3.
    if (output < source) first = last = int((begin + end) / 2 / output);
    uint32_t weight = 0;
    if (last != first)
      weight = uint32_t(std::min<int64_t>(255, ((end - int64_t(last) * output) * 256 + source / 2) / source));
    result[size_t(i)] = {first, last, weight};
  }
  return result;
}

namespace {

// Adding 128 rounds to nearest; a channel stays within 255, so it cannot spill into the next.
uint32_t blend(uint32_t a, uint32_t b, uint32_t weight) {
  if (a == b || weight == 0) return a;
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    uint32_t ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= ((ca * (256 - weight) + cb * weight + 128) >> 8) << shift;
  }
  return out;
}

}  // namespace

SharpBilinear::SharpBilinear(int sourceWidth, int sourceHeight, int width, int height)
    : sourceWidth_(sourceWidth), across_(taps(sourceWidth, width)), down_(taps(sourceHeight, height)) {}

// With 2 rows enlarged to 3, source row 0 gives [0, 2) and row 1 gives [1, 3): the mixed row
// belongs to both.
SharpBilinear::Rows SharpBilinear::reading(int top, int bottom) const {
  // Both source rows of a tap grow with the output row.
  auto first = std::partition_point(down_.begin(), down_.end(), [top](const Tap& t) { return t.second < top; });
  auto last = std::partition_point(first, down_.end(), [bottom](const Tap& t) { return t.first < bottom; });
  return {int(first - down_.begin()), int(last - down_.begin())};
}

void SharpBilinear::scale(const uint32_t* source, Rows rows, uint32_t* out, int pitch) const {
  size_t width = across_.size();
  for (int y = rows.first; y < rows.last; ++y, out += pitch) {
    const Tap& v = down_[size_t(y)];
    // Most rows repeat the one above: the same source rows, mixed alike.
    const Tap* above = y > rows.first ? &down_[size_t(y - 1)] : nullptr;
    // The first row asked for is worked out in full, as `out` starts with it.
    if (above && above->first == v.first && above->second == v.second && above->weight == v.weight) {
      std::copy(out - pitch, out - pitch + width, out);
      continue;
    }
    const uint32_t* upper = &source[size_t(v.first) * size_t(sourceWidth_)];
    const uint32_t* lower = &source[size_t(v.second) * size_t(sourceWidth_)];
    for (size_t x = 0; x < width; ++x) {
      const Tap& h = across_[x];
      out[x] = blend(blend(upper[h.first], upper[h.second], h.weight), blend(lower[h.first], lower[h.second], h.weight),
                     v.weight);
    }
  }
}

Picture sharpBilinear(const Picture& source, int width, int height) {
  Picture out{width, height, std::vector<uint32_t>(size_t(width) * size_t(height))};
  SharpBilinear(source.width, source.height, width, height)
      .scale(source.pixels.data(), {0, height}, out.pixels.data(), width);
  return out;
}
