// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Any bytes as lines of reglo's text form, applied one by one to a record
// of built-in values: a refused line leaves the record as it was, nothing
// is accessed outside the data space, and the text form of the result,
// applied to a record of built-in values again, gives it back byte for
// byte. The lines of that form applied are those of the entries whose
// field differs from the built-in record's (the others would set a value
// the record already holds); the whole form is applied once, on the first
// input. The text form reads and writes the record alone: the second
// record is the built-in one copied back over the first.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "kept_machine.h"
#include "reglo/text_form.h"

namespace {

const uint8_t* record(const Context& c) { return c.d.view(c.s.base(), c.s.recordSize()); }

bool fieldDiffers(const Context& c, const DataSpace& other, Field f) {
  return std::memcmp(c.d.view(c.s.pos(f), c.s.size(f)), other.view(c.s.pos(f), c.s.size(f)), c.s.size(f)) != 0;
}

// Applies each line of `text`; a refused one must leave the record as it was.
void applyLines(Context& c, std::string_view text, std::vector<uint8_t>& before) {
  size_t bytes = c.s.recordSize();
  before.assign(record(c), record(c) + bytes);
  for (size_t at = 0; at < text.size();) {
    size_t end = std::min(text.find('\n', at), text.size());
    if (applyAssignment(c.s, text.substr(at, end - at)).empty())
      before.assign(record(c), record(c) + bytes);
    else
      require(std::memcmp(record(c), before.data(), bytes) == 0, "a refused line changed the record");
    at = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KeptMachine kept;
  static std::vector<uint8_t> before, result;
  static std::string form;
  static bool first = true;
  Context c(kept.fresh(edition102(), writeBuiltIns), edition102());
  const DataSpace& builtIn = kept.prepared();
  size_t bytes = c.s.recordSize();
  applyLines(c, std::string_view(reinterpret_cast<const char*>(data), size), before);
  require(c.d.faults() == 0, "data space faults");
  result.assign(record(c), record(c) + bytes);
  form.clear();
  for (const SettingEntry& e : settingEntries())
    if (c.s.has(e.field) && (first || fieldDiffers(c, builtIn, e.field)))
      form.append(e.name).append(" = ").append(formatValue(c.s, e)).append("\n");
  first = false;
  std::memcpy(c.d.span(c.s.base(), uint32_t(bytes)), builtIn.view(c.s.base(), uint32_t(bytes)), bytes);
  for (size_t at = 0; at < form.size();) {
    size_t end = form.find('\n', at);
    std::string_view line(form.data() + at, end - at);
    if (!applyAssignment(c.s, line).empty()) fail("its own text form refused: " + std::string(line));
    at = end + 1;
  }
  require(std::memcmp(record(c), result.data(), bytes) == 0, "the text form does not give the record back");
  require(c.d.faults() == 0, "data space faults");
  return 0;
}
