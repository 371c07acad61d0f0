// Any bytes as the icon file and the start-up picture of each edition:
// loaded into their areas, the picture's first and last rows painted and
// the icon bars drawn, on a machine kept from one input to the next. Nothing is accessed outside the data space.
#include "app/startup.h"
#include "files/area_loader.h"
#include "kept_machine.h"
#include "screen/character_screen.h"
#include "screen/images.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  for (const Edition* edition : {&edition102(), &edition101()}) {
    kept.writeFile(edition->pictureFile, data, size);
    kept.writeFile("icones.img", data, size);
    Context c(kept.fresh(), *edition);
    openDocument(c);
    setMode(c, startMode(c));
    Pos area = c.mem.textArea;
    loadIntoArea(c, placeName(c, c.ed.pictureFile), area, Pos(area + c.ed.pictureSize));
    uint16_t width = c.ed.pictureSize == 16000 ? 80 : 40;
    for (uint16_t r : {uint16_t(0), uint16_t(24)})
      for (uint16_t col = 0; col < width; ++col) paintPattern(c, Pos(area + 8 * (width * r + col)), col, r);
    loadIcons(c);
    // Every image of the area, in the slots of the two bars that show them all.
    drawIconBar(c, editorIconSlots(c));
    drawIconBar(c, size % 2 ? outlineIconSlots() : treeEditorIconSlots(true, false));
    highlightIcon(c, int(size % 10));
    require(c.d.faults() == 0, "data space faults");
  }
  return 0;
}
