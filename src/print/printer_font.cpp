// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "print/printer_font.h"

#include "files/area_loader.h"
#include "files/file_list.h"
#include "files/file_names.h"
#include "print/print_commands.h"

#include "app/no_host.h"

bool doubleSizeFont(const Context& c) { return c.s.word(Field::fontCellWidth) == 2; }

void readPrinterFont(Context& c, Pos name) {
  Pos area = c.s.word(Field::fontArea);
  if (name) loadIntoArea(c, name, area, Pos(area + printer_font::largestFile));
  bool twice = c.d.byte(area + printer_font::heightOffset) == printer_font::doubleHeight;
  c.s.setWord(Field::fontCellWidth, twice ? 2 : 1);
}

// The file is read over the area as it stands: a shorter font leaves the
// end of the previous one, and a file that cannot be opened leaves it all.
void loadPrinterFont(Context& c) {
  Pos savedExtension = c.s.word(Field::currentExtension);
  setCurrentExtension(c, FileKind::font);
  Pos chosen = pickFile(c);
  if (chosen == 0) {
    c.s.setWord(Field::messageShown, 1);
  } else {
    Pos name = 0;
    if (c.d.byte(chosen) != 0) {  // an empty list gives an empty name: nothing to open
      buildFileName(c, chosen);
      name = c.s.pos(Field::pathBuffer);
    }
    readPrinterFont(c, name);
  }
  c.s.setWord(Field::currentExtension, savedExtension);
}
