#include "frontends/terminal/terminal_keys.h"

#include <map>

#include "frontends/host/pasted_text.h"

namespace {

constexpr Keystroke ext(uint8_t scan) { return {0, scan}; }

// Scan codes of the letter keys on the PC keyboard, for the Ctrl letters
// (a terminal does not tell where the key is).
constexpr uint8_t kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

const std::map<std::string, Keystroke>& namedKeys() {
  static const std::map<std::string, Keystroke> keys = [] {
    std::map<std::string, Keystroke> m = {
        {"KEY_UP", ext(72)},     {"KEY_DOWN", ext(80)},    {"KEY_LEFT", ext(75)},   {"KEY_RIGHT", ext(77)},
        {"KEY_HOME", ext(71)},   {"KEY_END", ext(79)},     {"KEY_PPAGE", ext(73)},  {"KEY_NPAGE", ext(81)},
        {"KEY_IC", ext(82)},     {"KEY_DC", ext(83)},      {"KEY_BACKSPACE", {8, 14}}, {"KEY_ENTER", {13, 28}},
        {"KEY_BTAB", ext(15)},   {"KEY_SLEFT", ext(75)},   {"KEY_SRIGHT", ext(77)}, {"KEY_SR", ext(72)},
        {"KEY_SF", ext(80)},     {"KEY_SHOME", ext(71)},   {"KEY_SEND", ext(79)},   {"KEY_SPREVIOUS", ext(73)},
        {"KEY_SNEXT", ext(81)},  {"KEY_SIC", ext(82)},     {"KEY_SDC", ext(83)},
        // The numeric keypad in application mode.
        {"KEY_A1", ext(71)},     {"KEY_A3", ext(73)},      {"KEY_B2", ext(76)},     {"KEY_C1", ext(79)},
        {"KEY_C3", ext(81)},
    };
    // xterm's modifier codes: 2 Shift, 3 Alt, 5 Ctrl, 6 Ctrl+Shift; each
    // with the keystroke the BIOS gives for that combination.
    struct Modified {
      const char* name;
      Keystroke shift, alt, ctrl;
    };
    const Modified modified[] = {
        {"kUP", ext(72), ext(152), ext(141)},  {"kDN", ext(80), ext(160), ext(145)},
        {"kLFT", ext(75), ext(155), ext(115)}, {"kRIT", ext(77), ext(157), ext(116)},
        {"kHOM", ext(71), ext(151), ext(119)}, {"kEND", ext(79), ext(159), ext(117)},
        {"kPRV", ext(73), ext(153), ext(132)}, {"kNXT", ext(81), ext(161), ext(118)},
        {"kIC", ext(82), ext(162), ext(146)},  {"kDC", ext(83), ext(163), ext(147)},
    };
    for (const Modified& k : modified) {
      std::string name = k.name;
      m[name + "2"] = k.shift;
      m[name + "3"] = k.alt;
      m[name + "5"] = k.ctrl;
      m[name + "6"] = k.ctrl;
    }
    // F1-F12, then the same keys with Shift (F13-F24), Ctrl (F25-F36),
    // Ctrl+Shift (F37-F48) and Alt (F49-F60).
    const uint8_t first[] = {59, 84, 94, 94, 104};
    const uint8_t eleventh[] = {133, 135, 137, 137, 139};
    for (int group = 0; group < 5; ++group)
      for (int i = 0; i < 12; ++i) {
        uint8_t scan = i < 10 ? uint8_t(first[group] + i) : uint8_t(eleventh[group] + i - 10);
        m["KEY_F(" + std::to_string(12 * group + i + 1) + ")"] = ext(scan);
      }
    return m;
  }();
  return keys;
}

}  // namespace

std::vector<Keystroke> keystrokesForCharacter(char32_t ch) {
  switch (ch) {
    case 27: return {{27, 1}};
    case 13: return {{13, 28}};
    case 9: return {{9, 15}};
    case 127: return {{8, 14}};  // what terminals send for Backspace
    default: break;
  }
  if (ch >= 1 && ch <= 26) return {{uint8_t(ch), kLetterScan[ch - 1]}};
  if (ch < 32) return {};
  return keystrokesForTypedCharacter(ch);
}

std::optional<Keystroke> keystrokeForKeyName(const std::string& name) {
  auto it = namedKeys().find(name);
  if (it == namedKeys().end()) return std::nullopt;
  return it->second;
}
