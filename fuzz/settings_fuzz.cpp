// Any bytes as the settings file, read in the layout of each edition over
// the built-in values: the record's texts end within their fields, the
// line table's end mark stays 0, and a document started on it and edited
// with its page width keeps its invariants inside the data space.
#include "app/startup.h"
#include "kept_machine.h"
#include "text/line_layout.h"
#include "text/text_buffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  kept.writeFile("REGLAGE.VAR", data, size);
  for (const Edition* edition : {&edition102(), &edition101()}) {
    Context c(kept.fresh(), *edition);
    c.s.writeBuiltIns(c.ed);
    loadSettings(c);
    require(c.lines.entry(LineTable::kEndMark) == 0, "end mark");
    initDocument(c);
    restoreDocument(c);
    relayoutAll(c);
    for (char ch : {'a', 'b', ' ', 'c', '\r', 'd'}) {
      insertChar(c, uint8_t(ch));
      relayoutFromCursorLine(c);
    }
    relocateCursor(c);
    requireSound(c, edition->programName);
  }
  return 0;
}
