// Any stream of keystrokes (character byte, scan code pairs) through the
// whole editor: its invariants hold and it stays inside the data space.
#include <cstdlib>
#include <iostream>

#include "support/invariants.h"
#include "support/test_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KeyScript keys;
  for (size_t i = 0; i + 1 < size; i += 2) keys.items.push_back({Keystroke{data[i], data[i + 1]}});
  EditorRun run(std::move(keys), {});
  std::string broken = checkInvariants(run.c());
  if (!broken.empty()) {
    std::cerr << broken << "\n";
    std::abort();
  }
  return 0;
}
