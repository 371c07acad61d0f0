// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Any bytes as a tree file (an outline, the dictionary, the help file),
// loaded into the area that TREE_AREA names (outlineTree, dictionaryTree or
// helpTree): one target per area, since each keeps its image differently
// (the dictionary shares runs, an outline keeps its end). The image is
// sound once loaded, the other two areas and the text area still hold what
// the prepared machine had, and nothing is accessed outside the data space.
#include <cstring>

#include "files/area_loader.h"
#include "kept_machine.h"
#include "support/tree_invariants.h"
#include "trees/tree_file.h"

namespace {

bool unchanged(const DataSpace& d, const DataSpace& before, Pos start, uint32_t size) {
  return std::memcmp(d.view(start, size), before.view(start, size), size) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  Context c(kept.fresh(edition102(), openDocument), edition102());
  const DataSpace& prepared = kept.prepared();
  kept.serve("TREE.PLN", data, size);
  TreeImage tree(c, TREE_AREA(c));
  loadTreeImage(c, placeName(c, "A:TREE.PLN"), tree);
  std::string broken = checkTreeImage(tree);
  if (!broken.empty()) fail("load: " + broken);
  require(c.d.faults() == 0, "data space faults");
  for (TreeArea other : {outlineTree(c), dictionaryTree(c), helpTree(c)})
    if (other.start != tree.root()) require(unchanged(c.d, prepared, other.start, other.size), "another area changed");
  require(unchanged(c.d, prepared, c.mem.textArea, kTextAreaSize), "the text area changed");
  return 0;
}
