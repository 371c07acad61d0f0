#include "frontends/host/sharp_bilinear.h"

#include <algorithm>

namespace {

// Where an output pixel takes its colour along one axis: source pixels
// `first` and `second`, `second` weighing `weight` / 256.
struct Tap {
  int first, second;
  uint32_t weight;
};

std::vector<Tap> taps(int source, int output) {
  std::vector<Tap> result(static_cast<size_t>(output));
  for (int i = 0; i < output; ++i) {
    // The output pixel covers [begin, end) of the source, in 1/output-th
    // parts of a source pixel.
    int64_t begin = int64_t(i) * source, end = begin + source;
    int first = int(begin / output), last = int((end - 1) / output);
    if (output < source) first = last = int((begin + end) / 2 / output);
    uint32_t weight = 0;
    if (last != first) weight = uint32_t(std::min<int64_t>(255, ((end - int64_t(last) * output) * 256 + source / 2) / source));
    result[size_t(i)] = {first, last, weight};
  }
  return result;
}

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

Picture sharpBilinear(const Picture& source, int width, int height) {
  Picture out{width, height, std::vector<uint32_t>(size_t(width) * size_t(height))};
  std::vector<Tap> across = taps(source.width, width), down = taps(source.height, height);
  for (int y = 0; y < height; ++y) {
    const Tap& v = down[size_t(y)];
    uint32_t* row = &out.pixels[size_t(y) * size_t(width)];
    // Most rows repeat the one above: the same source rows, mixed alike.
    const Tap* above = y > 0 ? &down[size_t(y - 1)] : nullptr;
    if (above && above->first == v.first && above->second == v.second && above->weight == v.weight) {
      std::copy(row - width, row, row);
      continue;
    }
    const uint32_t* upper = &source.pixels[size_t(v.first) * size_t(source.width)];
    const uint32_t* lower = &source.pixels[size_t(v.second) * size_t(source.width)];
    for (int x = 0; x < width; ++x) {
      const Tap& h = across[size_t(x)];
      row[x] = blend(blend(upper[h.first], upper[h.second], h.weight), blend(lower[h.first], lower[h.second], h.weight),
                     v.weight);
    }
  }
  return out;
}
