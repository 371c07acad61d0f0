// Any bytes as the settings file, read in the layout of each edition, then
// the editor started on it and a few edits made: the editor keeps its
// invariants and stays inside the data space.
#include "app/startup.h"
#include "kept_machine.h"

namespace {
const std::vector<Keystroke>& edits() {
  static const auto keys = keystrokesOf("ab cd{Enter}ef{Up}{Left}{Bksp}{F5}{Tab}{Down}{Down}{Esc}gh{F1}{Esc}");
  return keys;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  kept.writeFile("REGLAGE.VAR", data, size);
  for (const Edition* edition : {&edition102(), &edition101()}) {
    Context c(kept.fresh(), *edition);
    kept.keys().set(edits());
    runUntilKeysEnd(c, startEditor);
    requireSound(c, edition->programName);
  }
  return 0;
}
