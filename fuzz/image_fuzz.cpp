// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Any bytes as the icon file and the start-up picture of each edition:
// loaded into their areas, and the first and last cell of the picture and
// the first and last icon of the area painted, on a machine kept from one
// input to the next. (Painting a cell reads its 8 bytes whatever they
// are: the cells at the areas' two ends are the ones that could reach
// past them.) Nothing is accessed outside the data space.
#include "app/startup.h"
#include "files/area_loader.h"
#include "kept_machine.h"
#include "screen/character_screen.h"
#include "screen/images.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  for (const Edition* edition : {&edition102(), &edition101()}) {
    Context c(kept.fresh(*edition, openDocument), *edition);
    kept.serve(edition->pictureFile, data, size);
    kept.serve("icones.img", data, size);
    setMode(c, startMode(c));
    Pos area = c.mem.textArea;
    Pos end = loadIntoArea(c, placeName(c, c.ed.pictureFile), area, Pos(area + c.ed.pictureSize));
    require(end == area + std::min<size_t>(size, c.ed.pictureSize), "the picture's end");
    uint16_t width = c.ed.pictureSize == 16000 ? 80 : 40;
    paintPattern(c, area, 0, 0);
    paintPattern(c, Pos(area + 8 * (width * 25 - 1)), uint16_t(width - 1), 24);
    loadIcons(c);
    drawIcon(c, 0, 0);
    drawIcon(c, 36, kIconAreaSize / 128 - 1);
    require(c.d.faults() == 0, "data space faults");
  }
  return 0;
}
