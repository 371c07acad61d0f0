// Any bytes as a tree file (an outline, the dictionary, the help file):
// loaded into the dictionary, help and outline areas in turn. Each image
// is sound once loaded, nothing outside its area changes, and nothing is
// accessed outside the data space. Each area is compared with the machine
// prepared before its load and with what its load left at the end (later
// loads must not touch it); the text area with the prepared machine.
#include <cstring>
#include <vector>

#include "files/area_loader.h"
#include "kept_machine.h"
#include "support/tree_invariants.h"
#include "trees/tree_file.h"

namespace {

bool holds(const DataSpace& d, Pos start, uint32_t size, const uint8_t* bytes) {
  return std::memcmp(d.view(start, size), bytes, size) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  static std::vector<uint8_t> loaded[3];
  Context c(kept.fresh(edition102(), openDocument), edition102());
  const DataSpace& prepared = kept.prepared();
  kept.serve("TREE.PLN", data, size);
  const TreeArea areas[] = {dictionaryTree(c), helpTree(c), outlineTree(c)};
  for (size_t k = 0; k < 3; ++k) {
    const TreeArea& a = areas[k];
    require(holds(c.d, a.start, a.size, prepared.view(a.start, a.size)), "an area changed before its load");
    TreeImage tree(c, a);
    loadTreeImage(c, placeName(c, "A:TREE.PLN"), tree);
    std::string broken = checkTreeImage(tree);
    if (!broken.empty()) fail("load: " + broken);
    require(c.d.faults() == 0, "data space faults");
    const uint8_t* bytes = c.d.view(a.start, a.size);
    loaded[k].assign(bytes, bytes + a.size);
  }
  for (size_t k = 0; k < 3; ++k)
    require(holds(c.d, areas[k].start, areas[k].size, loaded[k].data()), "a later load changed an area");
  Pos text = c.mem.textArea;
  require(holds(c.d, text, kTextAreaSize, prepared.view(text, kTextAreaSize)), "the text area changed");
  return 0;
}
