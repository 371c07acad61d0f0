// Any bytes as lines of reglo's text form, applied one by one to a record
// of built-in values: a refused line leaves the record as it was, and the
// text form of the result, applied to a fresh record, gives it back byte
// for byte. The lines of that form applied are those of the entries whose
// field differs from the built-in record's (the others would set a value
// the fresh record already holds); the whole form is applied once, on the
// first input.
#include <cstring>
#include <string_view>
#include <string>
#include <vector>

#include "kept_machine.h"
#include "reglo/text_form.h"

namespace {

const uint8_t* record(const Context& c) { return c.d.view(c.s.base(), c.s.recordSize()); }

bool fieldDiffers(const Context& c, const DataSpace& other, Field f) {
  return std::memcmp(c.d.view(c.s.pos(f), c.s.size(f)), other.view(c.s.pos(f), c.s.size(f)), c.s.size(f)) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  static std::vector<uint8_t> before, result;
  Context c(kept.fresh(edition102(), writeBuiltIns), edition102());
  size_t bytes = c.s.recordSize();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (size_t at = 0; at < text.size();) {
    size_t end = std::min(text.find('\n', at), text.size());
    before.assign(record(c), record(c) + bytes);
    if (!applyAssignment(c.s, text.substr(at, end - at)).empty())
      require(std::memcmp(record(c), before.data(), bytes) == 0, "a refused line changed the record");
    at = end + 1;
  }
  result.assign(record(c), record(c) + bytes);
  // The machine is the fresh record's next: the lines are written first.
  static bool first = true;
  static std::vector<std::string> lines;
  lines.clear();
  for (const SettingEntry& e : settingEntries())
    if (c.s.has(e.field) && (first || fieldDiffers(c, kept.prepared(), e.field)))
      lines.push_back(std::string(e.name) + " = " + formatValue(c.s, e));
  first = false;
  Context again(kept.fresh(edition102(), writeBuiltIns), edition102());
  for (const std::string& line : lines)
    if (!applyAssignment(again.s, line).empty()) fail("its own text form refused: " + line);
  require(std::memcmp(record(again), result.data(), bytes) == 0, "the text form does not give the record back");
  return 0;
}
