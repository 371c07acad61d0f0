#include "frontends/host/key_script.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "convert/cp437.h"
#include "convert/text_conversion.h"
#include "frontends/host/printable_text.h"

namespace {

const std::map<std::string, Keystroke>& namedKeys() {
  static const std::map<std::string, Keystroke> keys = [] {
    std::map<std::string, Keystroke> m = {
        {"Enter", {13, 28}},   {"Esc", {27, 1}},     {"Bksp", {8, 14}},   {"Tab", {9, 15}},  {"Up", {0, 72}},
        {"Down", {0, 80}},     {"Left", {0, 75}},    {"Right", {0, 77}},  {"Home", {0, 71}}, {"End", {0, 79}},
        {"PgUp", {0, 73}},     {"PgDn", {0, 81}},    {"Ins", {0, 82}},    {"Del", {0, 83}},  {"C-Left", {0, 115}},
        {"C-Right", {0, 116}}, {"C-Home", {0, 119}}, {"C-End", {0, 117}},
    };
    for (int i = 1; i <= 10; ++i) m["F" + std::to_string(i)] = {0, uint8_t(58 + i)};
    // Scan codes of the letter keys on the PC keyboard, for the Ctrl letters.
    const uint8_t letterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    for (int i = 0; i < 26; ++i) m[std::string("^") + char('A' + i)] = {uint8_t(i + 1), letterScan[i]};
    return m;
  }();
  return keys;
}

// "COL,ROW" (and ",N" for the wheel, which may be signed) of a pointer
// directive.
bool pointerEvent(const std::string& name, PointerEvent& out) {
  struct Word {
    const char* prefix;
    PointerEvent::Kind kind;
  };
  for (Word w : {Word{"click:", PointerEvent::Kind::press}, Word{"drag:", PointerEvent::Kind::drag},
                 Word{"wheel:", PointerEvent::Kind::wheel}}) {
    std::string prefix = w.prefix;
    if (name.rfind(prefix, 0) != 0) continue;
    std::vector<int> values;
    size_t at = prefix.size();
    for (;;) {
      size_t comma = name.find(',', at);
      std::string part = name.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
      bool negative = !part.empty() && part[0] == '-' && w.kind == PointerEvent::Kind::wheel && values.size() == 2;
      if (negative) part.erase(0, 1);
      if (part.empty() || part.size() > 2 || !std::all_of(part.begin(), part.end(), ::isdigit)) return false;
      values.push_back(negative ? -std::stoi(part) : std::stoi(part));
      if (comma == std::string::npos) break;
      at = comma + 1;
    }
    if (values.size() != (w.kind == PointerEvent::Kind::wheel ? 3u : 2u)) return false;
    out = {w.kind, values[0], values[1], -1, w.kind == PointerEvent::Kind::wheel ? values[2] : 0};
    return out.column < 80 && out.row < 25;
  }
  return false;
}

bool number(const std::string& s, int& out) {
  if (s.empty() || s.size() > 3) return false;
  for (char ch : s)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
  out = std::stoi(s);
  return out <= 255;
}

}  // namespace

bool keystrokeForName(const std::string& name, Keystroke& out) {
  auto it = namedKeys().find(name);
  int n = 0;
  if (it != namedKeys().end()) {
    out = it->second;
  } else if (name.rfind("Alt-", 0) == 0 && number(name.substr(4), n) && n > 0) {
    out = {uint8_t(n), 0};
  } else if (name.rfind("scan:", 0) == 0 && number(name.substr(5), n)) {
    out = {0, uint8_t(n)};
  } else {
    return false;
  }
  return true;
}

KeyScript parseKeyScript(const std::string& text) {
  KeyScript script;
  bool valid = true;
  std::vector<char32_t> chars = decodeUtf8(text, &valid);
  if (!valid) {
    script.error = "the key script is not valid UTF-8";
    return script;
  }
  for (size_t i = 0; i < chars.size(); ++i) {
    char32_t u = chars[i];
    if (u == '\n' || u == '\r') continue;
    if (u == '{' && i + 1 < chars.size() && chars[i + 1] == '{') {
      script.items.push_back({Keystroke{'{', 26}});
      ++i;
      continue;
    }
    if (u == '{') {
      size_t close = i + 1;
      std::string name;
      while (close < chars.size() && chars[close] != '}') name += utf8(chars[close++]);
      if (close == chars.size()) {
        script.error = "unclosed brace in the key script";
        return script;
      }
      i = close;
      Keystroke k;
      PointerEvent pointer;
      if (pointerEvent(name, pointer)) {
        script.items.push_back({{}, true, {Directive::Kind::pointer, {}, pointer}});
      } else if (name.rfind("screen:", 0) == 0 && name.size() > 7) {
        script.items.push_back({{}, true, {Directive::Kind::screenText, name.substr(7)}});
      } else if (name.rfind("shot:", 0) == 0 && name.size() > 5) {
        script.items.push_back({{}, true, {Directive::Kind::image, name.substr(5)}});
      } else if (name.rfind("drop:", 0) == 0 && name.size() > 5) {
        script.items.push_back({{}, true, {Directive::Kind::drop, name.substr(5)}});
      } else if (keystrokeForName(name, k)) {
        script.items.push_back({k});
      } else {
        script.error = "unknown key name {" + printableText(name) + "} in the key script";
        return script;
      }
      continue;
    }
    DosChar typed = dosCharFor(u);
    if (typed.kind == DosChar::unknown) {
      script.error = "the character " + utf8(u) + " has no code page 437 byte";
      return script;
    }
    for (char b : typed.bytes) script.items.push_back({Keystroke{uint8_t(b), 0}});
  }
  return script;
}
