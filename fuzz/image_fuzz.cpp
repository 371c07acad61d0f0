// Any bytes as the icon file and the start-up picture of each edition:
// loaded into their areas and painted, icon bars of every layout drawn,
// on a machine kept from one input to the next. Nothing is accessed
// outside the data space.
#include "app/startup.h"
#include "kept_machine.h"
#include "screen/images.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  for (const Edition* edition : {&edition102(), &edition101()}) {
    kept.writeFile(edition->pictureFile, data, size);
    kept.writeFile("icones.img", data, size);
    Context c(kept.fresh(), *edition);
    openEditingScreen(c);
    showStartPicture(c, c.ed.pictureFile);
    loadIcons(c);
    drawIconBar(c, editorIconSlots(c));
    drawIconBar(c, outlineIconSlots());
    for (bool first : {false, true}) {
      drawIconBar(c, treeViewIconSlots(first));
      drawIconBar(c, utilitiesEditorIconSlots(first));
      drawIconBar(c, treeEditorIconSlots(first, !first));
    }
    highlightIcon(c, int(size % 10));
    require(c.d.faults() == 0, "data space faults");
  }
  return 0;
}
