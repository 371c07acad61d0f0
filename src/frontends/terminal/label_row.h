// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The icon bar as one row of labels, for terminals too short for its four
// rows of pictures: the icon bar is read back off the screen (which icon
// image each of the ten slots shows, and which slot is inverted while its
// key's command runs), and each shown icon becomes its key's number and a
// short French name ("1Page", "6Fichier"). The names follow the view: the
// outline, the browsers and the tree editor put the pencil in slot 0 and
// give some images another meaning there.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

struct IconBarReading {
  std::array<int8_t, 10> images;  // the image each slot shows; -1 for none
  int highlighted = -1;           // the inverted slot; -1 for none
  bool operator==(const IconBarReading&) const = default;
};

// Rows 21-24 read against the 15 icon images (128 bytes each); nothing when
// they hold anything but icons and blanks (the start-up picture, say).
std::optional<IconBarReading> readIconBar(const Display& display, const uint8_t* icons);

struct Label {
  std::u32string text;  // "1Page"
  bool highlighted;
  int slot = -1;  // the icon bar's slot it stands for
  bool operator==(const Label&) const = default;
};

std::vector<Label> barLabels(const IconBarReading& bar);

// Where each label starts on a row `width` columns wide, in order: one
// blank between labels; without blanks, the digits parting them, when that
// is too wide; then the longest names cut, letter by letter, until the row
// fits. The row is centred.
std::vector<int> layOutLabels(std::vector<Label>& labels, int width);
