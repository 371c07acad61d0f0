// Any bytes as a file: loaded whole into a small area, and as a text file
// into an empty document and then merged at its start, with the engine's
// invariants checked after each step.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/startup.h"
#include "files/area_loader.h"
#include "files/file_access.h"
#include "support/invariants.h"
#include "support/test_machine.h"
#include "text/line_layout.h"

namespace {

struct NoKeys : Keyboard {
  Keystroke readKeystroke() override { throw HostExit{ExitReason::scriptEnd, 0}; }
};

void require(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

void check(const Context& c) {
  std::string broken = checkInvariants(c);
  require(broken.empty(), broken);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static TempFolder drive;
  static NoKeys keys;
  std::ofstream(drive.path() / "FUZZ.TXT", std::ios::binary).write(reinterpret_cast<const char*>(bytes), std::streamsize(size));
  Machine machine(keys);
  machine.dos.mapDrive('A', drive.path());
  Context c(machine, edition102());
  c.s.writeBuiltIns(c.ed);
  startDocument(c);

  constexpr uint16_t kArea = 1000;
  Pos start = c.mem.outlineArea;
  Pos nul = loadIntoArea(c, placeName(c, "A:FUZZ.TXT"), start, Pos(start + kArea));
  require(nul == start + std::min<size_t>(size, kArea) && c.d.byte(nul) == 0, "loadIntoArea: wrong end");

  c.s.setWord(Field::messageShown, 0);
  loadTextFile(c, placeName(c, "A:FUZZ.TXT"));
  relayoutAll(c);
  check(c);
  c.s.setWord(Field::messageShown, 0);
  loadTextFile(c, placeName(c, "A:FUZZ.TXT"));
  relayoutAll(c);
  check(c);
  require(machine.data.faults() == 0, "data space faults");
  return 0;
}
