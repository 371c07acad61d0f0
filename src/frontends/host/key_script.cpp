#include "frontends/host/key_script.h"

#include <cctype>
#include <map>

#include "convert/cp437.h"
#include "convert/text_conversion.h"
#include "frontends/host/printable_text.h"
#include "platform/pc_keys.h"

namespace {

const std::map<std::string, Keystroke>& namedKeys() {
  static const std::map<std::string, Keystroke> keys = [] {
    std::map<std::string, Keystroke> m = {
        {"Enter", pc_key::enter.plain},  {"Esc", pc_key::escape.plain},  {"Bksp", pc_key::backspace.plain},
        {"Tab", pc_key::tab.plain},      {"Up", pc_key::up.plain},       {"Down", pc_key::down.plain},
        {"Left", pc_key::left.plain},    {"Right", pc_key::right.plain}, {"Home", pc_key::home.plain},
        {"End", pc_key::end.plain},      {"PgUp", pc_key::pageUp.plain}, {"PgDn", pc_key::pageDown.plain},
        {"Ins", pc_key::insert.plain},   {"Del", pc_key::del.plain},     {"C-Left", pc_key::left.ctrl},
        {"C-Right", pc_key::right.ctrl}, {"C-Home", pc_key::home.ctrl},  {"C-End", pc_key::end.ctrl},
    };
    for (int i = 1; i <= 10; ++i) m["F" + std::to_string(i)] = pc_key::function(i).plain;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
      m[std::string("^") + letter] = {uint8_t(letter - 'A' + 1), pc_key::letterScan(letter)};
    return m;
  }();
  return keys;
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
      if (name.rfind("screen:", 0) == 0 && name.size() > 7) {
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
