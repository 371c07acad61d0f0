// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "edit/replace_pass.h"

#include <algorithm>
#include <cstring>

#include "app/no_host.h"

namespace {

constexpr uint8_t kReturn = 13;

// The most lines a paragraph of that many bytes (its return included)
// takes.
uint32_t mostLinesOf(int64_t bytes, uint16_t width) {
  return bytes <= width ? 1 : uint32_t(2 * (bytes - 1) / width + 2);
}

class Pass {
 public:
  Pass(std::span<const uint8_t> word, std::span<const uint8_t> with, int64_t mostBytes, uint32_t most)
      : word_(word), with_(with), mostBytes_(mostBytes), most_(most) {}

  // Copies `in` from `from` to the end after `out`, replacing the
  // occurrences that begin before `until`, one after the other; an
  // occurrence that runs past `until` is the last. Each paragraph's length,
  // now and at its longest, follows. Where the character at `until` went.
  size_t scan(const std::vector<uint8_t>& in, size_t from, size_t until, std::vector<uint8_t>& out) {
    size_t paragraph = size_t(std::count(out.begin(), out.end(), kReturn));
    size_t at = from, followed = until;
    bool over = false;
    while (at < in.size()) {
      if (!over && at < until && result.replaced < most_ && at + word_.size() < in.size() &&
          std::memcmp(&in[at], word_.data(), word_.size()) == 0) {
        // The word goes first, so the replacement has its room.
        int64_t left = int64_t(out.size() + in.size() - at - word_.size());
        int64_t taken = std::clamp<int64_t>(mostBytes_ - left, 0, int64_t(with_.size()));
        out.insert(out.end(), with_.begin(), with_.begin() + taken);
        result.refused += uint32_t(int64_t(with_.size()) - taken);
        ++result.replaced;
        lengths[paragraph] += taken - int64_t(word_.size());
        longest[paragraph] = std::max(longest[paragraph], lengths[paragraph]);
        result.cursor = uint32_t(out.size());
        over = at + word_.size() > until;
        at += word_.size();
        followed = over ? out.size() : out.size() + (until - at);
        continue;
      }
      if (in[at] == kReturn) ++paragraph;
      out.push_back(in[at++]);
    }
    return followed;
  }

  ReplacePass result;
  std::vector<int64_t> lengths, longest;

 private:
  std::span<const uint8_t> word_, with_;
  int64_t mostBytes_;
  uint32_t most_;
};

}  // namespace

ReplacePass replacePass(std::span<const uint8_t> text, uint32_t cursor, std::span<const uint8_t> word,
                        std::span<const uint8_t> with, int64_t mostBytes, uint16_t width, uint32_t most) {
  Pass pass(word, with, mostBytes, most);
  int64_t run = 0;
  for (uint8_t b : text) {
    ++run;
    if (b == kReturn) pass.lengths.push_back(run), run = 0;
  }
  if (run) pass.lengths.push_back(run);
  pass.longest = pass.lengths;
  // From the cursor to the text's end, then from its start up to the
  // character the cursor was on, which nothing before it has moved.
  std::vector<uint8_t> in(text.begin(), text.end());
  std::vector<uint8_t> out(text.begin(), text.begin() + cursor);
  pass.scan(in, cursor, in.size(), out);
  pass.result.passStart = cursor;
  if (pass.result.replaced < most) {
    pass.result.wrapped = true;
    in.swap(out);
    out.clear();
    pass.result.passStart = uint32_t(pass.scan(in, 0, cursor, out));
  }
  pass.result.text = std::move(out);
  for (int64_t bytes : pass.longest) pass.result.mostLines += mostLinesOf(bytes, std::max<uint16_t>(width, 1));
  return std::move(pass.result);
}
