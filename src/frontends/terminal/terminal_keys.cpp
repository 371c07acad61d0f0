// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/terminal/terminal_keys.h"

#include <map>

#include "frontends/host/pasted_text.h"
#include "platform/pc_keys.h"

namespace {

const std::map<std::string, Keystroke>& namedKeys() {
  static const std::map<std::string, Keystroke> keys = [] {
    std::map<std::string, Keystroke> m = {
        {"KEY_UP", pc_key::up.plain},
        {"KEY_DOWN", pc_key::down.plain},
        {"KEY_LEFT", pc_key::left.plain},
        {"KEY_RIGHT", pc_key::right.plain},
        {"KEY_HOME", pc_key::home.plain},
        {"KEY_END", pc_key::end.plain},
        {"KEY_PPAGE", pc_key::pageUp.plain},
        {"KEY_NPAGE", pc_key::pageDown.plain},
        {"KEY_IC", pc_key::insert.plain},
        {"KEY_DC", pc_key::del.plain},
        {"KEY_BACKSPACE", pc_key::backspace.plain},
        {"KEY_ENTER", pc_key::enter.plain},
        {"KEY_BTAB", pc_key::tab.shift},
        {"KEY_SLEFT", pc_key::left.shift},
        {"KEY_SRIGHT", pc_key::right.shift},
        {"KEY_SR", pc_key::up.shift},
        {"KEY_SF", pc_key::down.shift},
        {"KEY_SHOME", pc_key::home.shift},
        {"KEY_SEND", pc_key::end.shift},
        {"KEY_SPREVIOUS", pc_key::pageUp.shift},
        {"KEY_SNEXT", pc_key::pageDown.shift},
        {"KEY_SIC", pc_key::insert.shift},
        {"KEY_SDC", pc_key::del.shift},
        // The numeric keypad in application mode.
        {"KEY_A1", pc_key::home.plain},
        {"KEY_A3", pc_key::pageUp.plain},
        {"KEY_B2", pc_key::keypadCentre},
        {"KEY_C1", pc_key::end.plain},
        {"KEY_C3", pc_key::pageDown.plain},
    };
    // xterm's modifier codes: 2 Shift, 3 Alt, 5 Ctrl, 6 Ctrl+Shift; each
    // with the keystroke the BIOS gives for that combination.
    struct Modified {
      const char* name;
      PcKeystrokes key;
    };
    const Modified modified[] = {
        {"kUP", pc_key::up},     {"kDN", pc_key::down}, {"kLFT", pc_key::left},   {"kRIT", pc_key::right},
        {"kHOM", pc_key::home},  {"kEND", pc_key::end}, {"kPRV", pc_key::pageUp}, {"kNXT", pc_key::pageDown},
        {"kIC", pc_key::insert}, {"kDC", pc_key::del},
    };
    for (const Modified& k : modified) {
      std::string name = k.name;
      m[name + "2"] = k.key.shift;
      m[name + "3"] = k.key.alt;
      m[name + "5"] = k.key.ctrl;
      m[name + "6"] = k.key.ctrl;
    }
    // F1-F12, then the same keys with Shift (F13-F24), Ctrl (F25-F36),
    // Ctrl+Shift (F37-F48) and Alt (F49-F60).
    for (int n = 1; n <= 12; ++n) {
      PcKeystrokes f = pc_key::function(n);
      const Keystroke groups[] = {f.plain, f.shift, f.ctrl, f.ctrl, f.alt};
      for (int group = 0; group < 5; ++group) m["KEY_F(" + std::to_string(12 * group + n) + ")"] = groups[group];
    }
    return m;
  }();
  return keys;
}

}  // namespace

std::vector<Keystroke> keystrokesForCharacter(char32_t ch) {
  switch (ch) {
    case 27: return {pc_key::escape.plain};
    case 13: return {pc_key::enter.plain};
    case 9: return {pc_key::tab.plain};
    case 127: return {pc_key::backspace.plain};  // what terminals send for Backspace
    default: break;
  }
  // A terminal does not tell which key gave a Ctrl letter: its letter's.
  if (ch >= 1 && ch <= 26) return {{uint8_t(ch), pc_key::letterScan(char('A' + ch - 1))}};
  if (ch < 32) return {};
  return keystrokesForTypedCharacter(ch);
}

std::optional<Keystroke> keystrokeForKeyName(const std::string& name) {
  auto it = namedKeys().find(name);
  if (it == namedKeys().end()) return std::nullopt;
  return it->second;
}
