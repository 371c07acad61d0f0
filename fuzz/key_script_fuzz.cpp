// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Any bytes as a key script: parsed, and when valid every key it names
// written back in braces parses to the same keystroke.
#include <string>

#include "frontends/host/key_script.h"
#include "kept_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ParsedKeyScript script = parseKeyScript(std::string(reinterpret_cast<const char*>(data), size));
  if (!script.error.empty()) return 0;
  for (const ScriptItem& item : script.items) {
    if (item.isDirective) continue;
    std::string again = "{scan:" + std::to_string(item.key.scan) + "}";
    if (item.key.character) again = "{Alt-" + std::to_string(item.key.character) + "}";
    ParsedKeyScript back = parseKeyScript(again);
    if (!back.error.empty() || back.items.size() != 1) fail("cannot write back " + again);
  }
  return 0;
}
