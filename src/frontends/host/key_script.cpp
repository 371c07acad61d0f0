// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/key_script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "convert/cp437.h"
#include "convert/text_conversion.h"
#include "frontends/host/host_files.h"
#include "frontends/host/printable_text.h"
#include "platform/pc_keys.h"

namespace {

// Reads key scripts an item at a time and turns their text into keystrokes and directives. fill()
// supplies the buffer from the stream, nextCharacter() decodes from it, and next() decides what a
// character or a braced name means. open() runs a whole checking pass before it hands out a second
// reader for the run, while parseKeyScript() gathers the items in memory. The first error stays in
// error_ and keeps next() from reading further.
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
    // Control letters are codes 1 to 26: for ^C, 'C' - 'A' + 1 is 3.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
      m[std::string("^") + letter] = {uint8_t(letter - 'A' + 1), pc_key::letterScan(letter)};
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
      // A minus sign is accepted only on the wheel's third value, the notches, so a column or row
      // cannot be negative.
      bool negative = !part.empty() && part[0] == '-' && w.kind == PointerEvent::Kind::wheel && values.size() == 2;
      if (negative) part.erase(0, 1);
      // Two digits at most, which also keeps stoi in range: "wheel:10,5,-3" gives 10, 5 and -3.
      if (part.empty() || part.size() > 2 || !std::all_of(part.begin(), part.end(), ::isdigit)) return false;
      values.push_back(negative ? -std::stoi(part) : std::stoi(part));
      if (comma == std::string::npos) break;
      at = comma + 1;
    }
    if (values.size() != (w.kind == PointerEvent::Kind::wheel ? 3u : 2u)) return false;
    out = {w.kind, values[0], values[1], -1, w.kind == PointerEvent::Kind::wheel ? values[2] : 0};
    // Columns run from 0 to 79 and rows from 0 to 24. `out` has been written even when this is
    // false.
    return out.column < 80 && out.row < 25;
  }
  return false;
}

bool number(const std::string& s, int& out) {
  // The length limit keeps stoi from overflowing; "300" gets past it and is refused by the 255
  // limit.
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
  // Fixed names come first. Then {Alt-200} puts 200 in the first byte and {scan:59} puts 59 in the
  // second; {Alt-0} is refused, while {scan:0} is accepted.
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

namespace {
// Longer than any path a capture names.
constexpr size_t kLongestName = 4096;
constexpr size_t kBlock = 65536;
}  // namespace

KeyScript::KeyScript(std::string text) : KeyScript(std::make_unique<std::istringstream>(std::move(text))) {}

std::optional<KeyScript> KeyScript::open(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  bool regular = std::filesystem::is_regular_file(path, ec);
  std::string text;
  // Each call gives a stream at the script's start: a regular file is opened anew, anything else
  // is read from the copy in `text`.
  auto source = [&]() -> std::unique_ptr<std::istream> {
    if (!regular) return std::make_unique<std::istringstream>(text);
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*in) error = "cannot read the key script: cannot read " + path.string() + ": " + std::strerror(errno);
    return in;
  };
  if (!regular) {
    std::string why;
    auto bytes = readHostFile(path, kLongestHostFile, &why);
    if (!bytes) {
      error = "cannot read the key script: " + why;
      return std::nullopt;
    }
    text.assign(bytes->begin(), bytes->end());
  }
  {
    // `error` must be empty when open() is called, since this test is how a failure inside
    // source() is noticed.
    KeyScript check(source());
    if (!error.empty()) return std::nullopt;
    // The items are dropped; this pass only brings out a possible error.
    for (ScriptItem item; check.next(item);) {
    }
    if (!check.error().empty()) {
      error = path.string() + ": " + check.error();
      return std::nullopt;
    }
  }
  // The checking pass has used up its own stream, so the run gets a new one. `text` can be moved
  // now, as nothing reads it afterwards.
  KeyScript script(regular ? source() : std::make_unique<std::istringstream>(std::move(text)));
  if (!error.empty()) return std::nullopt;
  return script;
}

void KeyScript::fill() {
  // A UTF-8 character takes at most four bytes, so with four unread there is a whole one. An ended
  // stream is left alone, as is a script with no stream.
  if (!in_ || buffer_.size() - at_ >= 4 || !*in_) return;
  // Only the bytes already used are dropped. The unread ones, three at most, move to the front so
  // that a character split between two blocks is joined again.
  buffer_.erase(0, at_);
  at_ = 0;
  size_t had = buffer_.size();
  buffer_.resize(had + kBlock);
  in_->read(buffer_.data() + had, std::streamsize(kBlock));
  // A short read, as at the end of the stream, must not leave the unused tail in the buffer as
  // text.
  buffer_.resize(had + size_t(in_->gcount()));
}

std::optional<char32_t> KeyScript::nextCharacter() {
  fill();
  // Nothing comes back both here and for bad UTF-8; callers tell the two apart by error_, which
  // stays empty at a plain end.
  if (at_ == buffer_.size()) return std::nullopt;
  std::optional<char32_t> u = nextUtf8(buffer_, at_);
  if (!u) error_ = "the key script is not valid UTF-8";
  return u;
}

bool KeyScript::next(ScriptItem& item) {
  // The rest of a transliteration goes out before more is read, or its letters would be typed out
  // of order.
  if (!pending_.empty()) {
    item = {pending_.front()};
    pending_.pop_front();
    return true;
  }
  while (error_.empty()) {
    std::optional<char32_t> u = nextCharacter();
    if (!u) return false;
    if (*u == '\n' || *u == '\r') continue;
    if (*u == '{') {
      // The first brace may have been the last byte buffered, so more is read before looking at
      // the next one.
      fill();
      if (at_ < buffer_.size() && buffer_[at_] == '{') {
        ++at_;
        item = {Keystroke{'{', 26}};
        return true;
      }
      std::string name;
      // The loop stops at "}", at the end, at bad UTF-8, or once the name passes kLongestName, so
      // an unclosed brace cannot gather the whole of a large script. The tests below tell these
      // cases apart.
      std::optional<char32_t> c;
      while ((c = nextCharacter()) && *c != '}' && name.size() <= kLongestName) name += utf8(*c);
      if (!error_.empty()) return false;
      if (!c) {
        error_ = "unclosed brace in the key script";
        return false;
      }
      if (name.size() > kLongestName) {
        error_ = "a name in braces longer than " + std::to_string(kLongestName) + " bytes in the key script";
        return false;
      }
      Keystroke k;
      PointerEvent pointer;
      // A malformed directive falls through to the unknown-name error: {click:90,5} because column
      // 90 is past 79, {screen:} because its path is empty.
      if (pointerEvent(name, pointer)) {
        item = {{}, true, {Directive::Kind::pointer, {}, pointer}};
      } else if (name.rfind("screen:", 0) == 0 && name.size() > 7) {
        item = {{}, true, {Directive::Kind::screenText, name.substr(7)}};
      } else if (name.rfind("shot:", 0) == 0 && name.size() > 5) {
        item = {{}, true, {Directive::Kind::image, name.substr(5)}};
      } else if (name.rfind("drop:", 0) == 0 && name.size() > 5) {
        item = {{}, true, {Directive::Kind::drop, name.substr(5)}};
      } else if (keystrokeForName(name, k)) {
        item = {k};
      } else {
        error_ = "unknown key name {" + printableText(name) + "} in the key script";
        return false;
      }
      return true;
    }
    DosChar typed = dosCharFor(*u);
    if (typed.kind == DosChar::unknown) {
      error_ = "the character " + utf8(*u) + " has no code page 437 byte";
      return false;
    }
    // A character that converts to no bytes types nothing, and the indexing below needs at least
    // one.
    if (typed.bytes.empty()) continue;
    // For œ, typed as "oe", the "e" waits in pending_ while the "o" is returned now. A single byte
    // leaves nothing to queue.
    for (char b : typed.bytes.substr(1)) pending_.push_back({uint8_t(b), 0});
    item = {Keystroke{uint8_t(typed.bytes[0]), 0}};
    return true;
  }
  return false;
}

ParsedKeyScript parseKeyScript(const std::string& text) {
  ParsedKeyScript parsed;
  KeyScript script(text);
  for (ScriptItem item; script.next(item);) parsed.items.push_back(item);
  parsed.error = script.error();
  // A bad script yields no items at all, not those read before the error.
  if (!parsed.error.empty()) parsed.items.clear();
  return parsed;
}
