// Any bytes as a tree file (an outline, the dictionary, the help file):
// loaded into the outline, dictionary and help areas in turn. Each image
// is sound once loaded, nothing outside its area changes, and nothing is
// accessed outside the data space.
#include <cstring>

#include "files/area_loader.h"
#include "kept_machine.h"
#include "support/tree_invariants.h"
#include "trees/tree_file.h"

namespace {

// Whether the areas of the other two images and the text area still hold
// what `before` had.
bool othersKept(const Context& c, const DataSpace& before, const TreeImage& tree) {
  for (TreeArea a : {outlineTree(c), dictionaryTree(c), helpTree(c)})
    if (a.start != tree.root() && std::memcmp(c.d.view(a.start, a.size), before.view(a.start, a.size), a.size) != 0)
      return false;
  Pos text = c.mem.textArea;
  return std::memcmp(c.d.view(text, kTextAreaSize), before.view(text, kTextAreaSize), kTextAreaSize) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  static DataSpace before;
  Context c(kept.fresh(edition102(), openDocument), edition102());
  kept.serve("TREE.PLN", data, size);
  for (TreeArea area : {dictionaryTree(c), helpTree(c), outlineTree(c)}) {
    TreeImage tree(c, area);
    before = c.d;
    loadTreeImage(c, placeName(c, "A:TREE.PLN"), tree);
    std::string broken = checkTreeImage(tree);
    if (!broken.empty()) fail("load: " + broken);
    require(c.d.faults() == 0, "data space faults");
    require(othersKept(c, before, tree), "another area changed");
  }
  return 0;
}
