// Any settings file, then a few edits: the editor must keep its invariants
// and stay inside the data space.
#include <cstdlib>
#include <iostream>

#include "support/invariants.h"
#include "support/test_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RunOptions options;
  options.settings.assign(reinterpret_cast<const char*>(data), size);
  options.withSettings = true;
  EditorRun run("ab cd{Enter}ef{Up}{Left}{Bksp}{F5}{Tab}{Down}{Down}{Esc}gh{F1}{Esc}", options);
  std::string broken = checkInvariants(run.c());
  if (!broken.empty()) {
    std::cerr << broken << "\n";
    std::abort();
  }
  return 0;
}
