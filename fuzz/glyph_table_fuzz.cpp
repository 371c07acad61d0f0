// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Any bytes as glyphor's inputs: a PBM picture of the glyph table, a
// character code and a glyph in hexadecimal. A picture read gives a table
// whose own picture reads back to the same table.
#include <string_view>

#include "glyphor/glyph_table_form.h"
#include "kept_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  if (auto table = tableFromPbm({data, size}, error)) {
    std::vector<uint8_t> picture = tableToPbm(*table);
    auto again = tableFromPbm(picture, error);
    require(again && *again == *table, "the table's own picture reads back otherwise");
    for (int code : {0, int(size % 256), 255}) {
      auto hex = parseGlyphHex(glyphHex(*table, uint8_t(code)));
      require(hex && std::equal(hex->begin(), hex->end(), table->begin() + 8 * code), "hexadecimal round trip");
    }
  }
  std::string_view text(reinterpret_cast<const char*>(data), size);
  parseGlyphCode(text);
  parseGlyphHex(text);
  return 0;
}
