// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "utilities/level_sort.h"

#include "trees/title_folding.h"

#include "app/no_host.h"

// Compares folded titles and sorts a run in place: each position is exchanged with any later
// record that is smaller, and so ends up with the smallest of the rest.
int compareFolded(const DataSpace& d, Pos a, Pos b) {
  for (uint32_t i = 0;; ++i) {
    uint8_t x = a ? d.byte(a + i) : 0, y = b ? d.byte(b + i) : 0;
    // "AB" against "ABC" gives 0 - 1, so the prefix comes first.
    if (x == 0 || y == 0) return int(x != 0) - int(y != 0);
    int diff = int(foldInitial(x)) - int(foldInitial(y));
    if (diff != 0) return diff;
  }
}

void sortLevel(const TreeImage& tree, const LevelView& v) {
  DataSpace& d = tree.context().d;
  for (Pos i = v.first(); i < v.runEnd(); i = Pos(i + kNodeSize))
    for (Pos j = Pos(i + kNodeSize); j < v.runEnd(); j = Pos(j + kNodeSize)) {
      if (compareFolded(d, tree.node(j).text(), tree.node(i).text()) >= 0) continue;
      // Records change places but v does not follow: its current position may hold another entry
      // afterwards.
      for (uint32_t k = 0; k < kNodeSize; k += 2) {
        uint16_t w = d.word(i + k);
        d.setWord(i + k, d.word(j + k));
        d.setWord(j + k, w);
      }
    }
}
