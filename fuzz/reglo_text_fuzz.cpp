// Any bytes as lines of reglo's text form, applied one by one to a record
// of built-in values: a refused line leaves the record as it was, and the
// text form of the result, applied to a fresh record, gives it back byte
// for byte. The lines of that text form that differ from the built-in
// record's are the ones applied (the others would set a value the fresh
// record already holds); the whole form is applied once, on the first
// input.
#include <cstring>
#include <string_view>
#include <vector>

#include "kept_machine.h"
#include "reglo/text_form.h"

namespace {

const uint8_t* record(const Context& c) { return c.d.view(c.s.base(), c.s.recordSize()); }

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    size_t end = std::min(text.find('\n', at), text.size());
    lines.emplace_back(text, at, end - at);
    at = end + 1;
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  static std::vector<uint8_t> before, result;
  static std::vector<std::string> builtInLines;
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
  std::vector<std::string> lines = linesOf(showRecord(c.s));
  Context again(kept.fresh(edition102(), writeBuiltIns), edition102());
  bool first = builtInLines.empty();
  if (first) builtInLines = linesOf(showRecord(again.s));
  require(lines.size() == builtInLines.size(), "the text form has another number of lines");
  for (size_t i = 0; i < lines.size(); ++i)
    if ((first || lines[i] != builtInLines[i]) && !applyAssignment(again.s, lines[i]).empty())
      fail("its own text form refused: " + lines[i]);
  require(std::memcmp(record(again), result.data(), bytes) == 0, "the text form does not give the record back");
  return 0;
}
