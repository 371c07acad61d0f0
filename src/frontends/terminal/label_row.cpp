// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/terminal/label_row.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

// Recognises the icon bar from the pixels on the display and turns it into a row of text labels.
// readIconBar compares each slot with the known images, plain and inverted, and gives up on a bar
// it cannot account for entirely. barLabels then names the images found, and layOutLabels shortens
// those names to a width and returns the column where each starts. Nothing is kept between calls:
// the reading and the labels are handed from one step to the next.
constexpr int kFirstBarRow = 21;
constexpr int kIconBytes = 128;
constexpr int kIconImages = 15;

// The name of each icon image in the editors, and where the tree views
// (slot 0 showing the pencil, image 14) mean another thing by it.
constexpr const char32_t* kEditorNames[kIconImages] = {U"Tri",    U"Sortie",  U"Page",   U"Groupe",  U"Descend",
                                                       U"Plan",   U"Aide",    U"Dico",   U"Impr",    U"Fichier",
                                                       U"Centre", U"Corbeil", U"Sélect", U"Cherche", U"Texte"};
constexpr int kPencil = 14;
constexpr int kSelection = 12;
constexpr const char32_t* kTakeOut = U"Retire";  // the tree editor's F3 in a group

// With 80 columns slot 9 covers columns 74 to 77 and four columns separate neighbours; otherwise
// the slots touch and slot 9 covers 36 to 39.
int slotColumn(const Display& display, int slot) { return display.cellColumns() == 80 ? 8 * slot + 2 : 4 * slot; }

// The 16 cells of a slot as an icon image: cell (i, j) at 32i + 8j.
std::array<uint8_t, kIconBytes> slotImage(const Display& display, int slot) {
  std::array<uint8_t, kIconBytes> image{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      std::array<uint8_t, 8> bits = display.cellBits(slotColumn(display, slot) + j, kFirstBarRow + i);
      std::copy(bits.begin(), bits.end(), image.begin() + 32 * i + 8 * j);
    }
  return image;
}

bool allEqual(const std::array<uint8_t, kIconBytes>& image, uint8_t value) {
  return std::all_of(image.begin(), image.end(), [value](uint8_t b) { return b == value; });
}

}  // namespace

// `icons` must hold 15 images of 128 bytes, 1920 in all. An empty slot keeps -1, while a single
// unknown pattern makes the whole reading nullopt.
std::optional<IconBarReading> readIconBar(const Display& display, const uint8_t* icons) {
  IconBarReading bar;
  bar.images.fill(-1);
  std::array<bool, 80> inSlot{};
  for (int slot = 0; slot < 10; ++slot) {
    for (int j = 0; j < 4; ++j) inSlot[size_t(slotColumn(display, slot) + j)] = true;
    std::array<uint8_t, kIconBytes> shown = slotImage(display, slot), inverted;
    for (int i = 0; i < kIconBytes; ++i) inverted[size_t(i)] = uint8_t(~shown[size_t(i)]);
    bool blank = allEqual(shown, 0), blankInverted = allEqual(shown, 0xFF);
    for (int k = 0; k < kIconImages && !blank && !blankInverted && bar.images[size_t(slot)] < 0; ++k) {
      const uint8_t* image = icons + kIconBytes * k;
      if (std::memcmp(image, shown.data(), kIconBytes) == 0) bar.images[size_t(slot)] = int8_t(k);
      if (std::memcmp(image, inverted.data(), kIconBytes) == 0) {
        bar.images[size_t(slot)] = int8_t(k);
        bar.highlighted = slot;
      }
    }
    // An entirely set slot is an empty one highlighted: its image stays -1, so barLabels makes no
    // label for it.
    if (blankInverted) bar.highlighted = slot;
    if (bar.images[size_t(slot)] < 0 && !blank && !blankInverted) return std::nullopt;
  }
  // Between and beside the slots the bar is blank.
  for (int column = 0; column < display.cellColumns(); ++column)
    for (int row = kFirstBarRow; row < Display::kCellRows && !inSlot[size_t(column)]; ++row) {
      std::array<uint8_t, 8> bits = display.cellBits(column, row);
      if (std::any_of(bits.begin(), bits.end(), [](uint8_t b) { return b != 0; })) return std::nullopt;
    }
  return bar;
}

std::vector<Label> barLabels(const IconBarReading& bar) {
  // Image 12 in slot 2 becomes "3Retire" when slot 0 shows the pencil, "3Sélect" otherwise.
  bool treeView = bar.images[0] == kPencil;
  std::vector<Label> labels;
  for (int slot = 0; slot < 10; ++slot) {
    int image = bar.images[size_t(slot)];
    if (image < 0) continue;
    std::u32string name = treeView && image == kSelection ? kTakeOut : kEditorNames[image];
    std::u32string number;
    for (char c : std::to_string(slot + 1)) number += char32_t(c);
    labels.push_back({number + name, slot == bar.highlighted, slot});
  }
  return labels;
}

// Shortens the labels in place. "1Tri" and "2Sortie" at width 10 need 12 with a gap and 11
// without, so the second becomes "2Sorti" and they start at 0 and 4; at width 40 they stay whole
// and start at 14 and 19.
std::vector<int> layOutLabels(std::vector<Label>& labels, int width) {
  auto length = [&](int gap) {
    int total = gap * std::max(0, int(labels.size()) - 1);
    for (const Label& l : labels) total += int(l.text.size());
    return total;
  };
  int gap = length(1) <= width ? 1 : 0;
  // Cut the longest name by a letter until the row fits, keeping each
  // label's number and at least one letter.
  while (length(gap) > width) {
    auto longest = std::max_element(labels.begin(), labels.end(),
                                    [](const Label& a, const Label& b) { return a.text.size() < b.text.size(); });
    size_t digits = longest->text.find_first_not_of(U"0123456789");
    // Once the longest label is down to its number and one letter the cutting stops, even if the
    // row is still wider than `width`; it then starts at 0.
    if (longest->text.size() <= digits + 1) break;
    longest->text.pop_back();
  }
  std::vector<int> starts;
  int at = std::max(0, (width - length(gap)) / 2);
  for (const Label& l : labels) {
    starts.push_back(at);
    at += int(l.text.size()) + gap;
  }
  return starts;
}
