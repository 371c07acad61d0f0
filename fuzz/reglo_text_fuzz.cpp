// Any bytes as lines of reglo's text form, applied one by one to a record
// of built-in values: a refused line leaves the record as it was, and the
// text form of the result, applied to a fresh record, gives it back byte
// for byte.
#include <sstream>

#include "kept_machine.h"
#include "reglo/text_form.h"

namespace {
std::string bytesOf(const Context& c) {
  return {reinterpret_cast<const char*>(c.d.view(c.s.base(), c.s.recordSize())), c.s.recordSize()};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  Context c(kept.fresh(), edition102());
  c.s.writeBuiltIns(c.ed);
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(lines, line);) {
    std::string before = bytesOf(c);
    if (!applyAssignment(c.s, line).empty()) require(bytesOf(c) == before, "a refused line changed the record");
  }
  std::string result = bytesOf(c);
  std::string shown = showRecord(c.s);
  Context again(kept.fresh(), edition102());
  again.s.writeBuiltIns(again.ed);
  std::istringstream back(shown);
  for (std::string line; std::getline(back, line);)
    require(applyAssignment(again.s, line).empty(), "its own text form refused: " + line);
  require(bytesOf(again) == result, "the text form does not give the record back");
  return 0;
}
