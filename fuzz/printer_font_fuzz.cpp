// Any bytes as a printer font: chosen by "Imprimer (special)" and a text
// holding every byte value printed with it, on a machine kept from one
// input to the next. Nothing is accessed outside the data space and every
// band sent is a whole bit-image line.
#include <algorithm>

#include "kept_machine.h"
#include "print/print_commands.h"
#include "text/line_layout.h"
#include "text/text_buffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  kept.writeFile("FONTE.FON", data, size);
  Context c(kept.fresh(), edition102());
  openEditingScreen(c);
  for (int b = 0; b < 256; ++b) insertChar(c, uint8_t(b));
  relayoutAll(c);
  c.s.setWord(Field::firstPrintPage, 1);
  c.s.setWord(Field::lastPrintPage, 1);
  c.s.setByte(Field::copies, 1);
  // Yes to "CHANGER LES CARACTERES ?", then Enter picks the one font.
  kept.keys().set(keystrokesOf("O{Enter}"));
  runUntilKeysEnd(c, specialPrint);
  requireSound(c, "printed");
  const std::vector<uint8_t>& out = c.m.printer.bytes;
  size_t bands = 0;
  for (size_t i = 0; i + 1 < out.size(); ++i)
    if (out[i] == 27 && out[i + 1] == '*') ++bands, i += 4 + 640;
  require(bands <= 2 * 4, "more bands than the text's lines");
  return 0;
}
