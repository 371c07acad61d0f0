// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "reglo/text_form.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "convert/cp437.h"

#include "app/no_host.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the entries of a settings record as lines of text and takes single assignments back into
// it. showRecord formats each entry the record has according to its kind; applyAssignment splits
// the line, looks up the name and hands the value to the setter for that kind. Characters cross
// between UTF-8 and code page 437 in quoted and encode. The readers and setters return an empty
// string for success and otherwise the message to show. Bounds that hang on another field are left
// to recordProblem, which belongs after the last assignment.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// Bytes without a printable form become \xHH, which readQuoted turns back into the same byte: 65,
// 10 and 34 come out as A\x0a\" between the quotes.
std::string quoted(const uint8_t* bytes, size_t n) {
  static const char* kHex = "0123456789abcdef";
  std::string out = "\"";
  for (size_t i = 0; i < n; ++i) {
    uint8_t b = bytes[i];
    if (b == '"' || b == '\\') {
      out += '\\';
      out += char(b);
    } else if (b < 32 || b == 127) {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 15];
    } else if (b >= 128) {
      out += utf8(cp437ToUnicode(b));
    } else {
      out += char(b);
    }
  }
  return out + "\"";
}

// UTF-8 text to code page 437 bytes; an error message on a character that
// has no byte.
std::string encode(std::string_view text, Bytes& out) {
  bool valid = true;
  for (size_t i = 0; i < text.size();) {
    // The loop has no step of its own and relies on nextUtf8 to move i on, after bytes it cannot
    // decode as well.
    std::optional<char32_t> u = nextUtf8(text, i);
    if (!u) {
      // Noted without leaving the loop, so a later character that has no code page form is
      // reported instead of this.
      valid = false;
      continue;
    }
    auto b = unicodeToCp437(*u);
    // The bytes converted so far stay in out; the callers give up on an error and do not use them.
    if (!b) return "'" + utf8(*u) + "' has no code page 437 form";
    out.push_back(*b);
  }
  return valid ? "" : "the text is not valid UTF-8";
}

int hexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// Reads one quoted text from the front of s, leaving s after its closing quote.
std::string readQuoted(std::string_view& s, Bytes& out) {
  if (s.empty() || s.front() != '"') return "a text in double quotes was expected";
  s.remove_prefix(1);
  // Plain characters gather here and are encoded together, because one character can take several
  // bytes of UTF-8 and cannot be decoded from a single one.
  std::string plain;
  auto flush = [&]() {
    std::string e = encode(plain, out);
    plain.clear();
    return e;
  };
  while (!s.empty() && s.front() != '"') {
    char ch = s.front();
    s.remove_prefix(1);
    if (ch != '\\') {
      plain += ch;
      continue;
    }
    // A backslash as the very last character ends up in the message about the missing closing
    // quote.
    if (s.empty()) break;
    char esc = s.front();
    s.remove_prefix(1);
    if (esc == '"' || esc == '\\') {
      plain += esc;
    } else if (esc == 'x' && s.size() >= 2 && hexDigit(s[0]) >= 0 && hexDigit(s[1]) >= 0) {
      // An \xHH is a code page byte already and goes past encode straight into out. The characters
      // before it must be flushed first to keep the order: A\x0aB gives 65, 10, 66, the last from
      // the flush at the end.
      if (auto e = flush(); !e.empty()) return e;
      out.push_back(uint8_t(hexDigit(s[0]) * 16 + hexDigit(s[1])));
      s.remove_prefix(2);
    } else {
      return std::string("unknown escape \\") + esc + " (\\\" \\\\ and \\xHH are known)";
    }
  }
  if (s.empty()) return "the closing double quote is missing";
  s.remove_prefix(1);
  return flush();
}

std::string readNumber(std::string_view s, int32_t& value) {
  s = trim(s);
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars stops at the first character it cannot use, so the test of end is what refuses
  // "12x"; value may hold 12 by then. A number too large for value sets ec and gets the same
  // message.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size())
    return "'" + std::string(s) + "' is not a whole number";
  return "";
}

std::string boundsText(const Settings& r, const SettingEntry& e, Bounds b) {
  std::string out = "outside " + std::to_string(b.minimum) + " to " + std::to_string(b.maximum);
  if (e.field == Field::savedDocument && e.offset == 10)
    out += r.word(Field::videoMode) == 6 ? " (the 80-column layout)" : " (the 40-column layout, videoMode 4)";
  if (e.field == Field::tabWidth) out += " (within the page width, at most 20)";
  return out;
}

std::string describe(const Settings& r, const EntryFault& f) {
  const SettingEntry& e = *f.entry;
  std::string name = e.name;
  switch (f.fault) {
    case Fault::outOfBounds:
      // No value is shown here, as formatValue would give the low byte of each piece, 44 for a
      // word of 300.
      if (e.kind == EntryKind::frame) return name + ": a frame character code is outside 0 to 255";
      if (e.kind == EntryKind::columns)
        return name + " = " + formatValue(r, e) + ": only 6 (80 columns) or 4 (40 columns)";
      if (e.kind == EntryKind::letter)
        return name + " = " + formatValue(r, e) + " is outside " + char(f.bounds.minimum) + " to " +
               char(f.bounds.maximum);
      return name + " = " + formatValue(r, e) + " is " + boundsText(r, e, f.bounds);
    case Fault::badColour:
      return name + " = " + formatValue(r, e) +
             ": the colour (low byte) goes from 0 to 3 and the background (high byte) from 0 to 15";
    case Fault::noTerminator: return name + ": the text fills its field without its closing NUL";
    case Fault::badMenu: return name + ": not a menu (count byte, then items each ended by a line feed)";
  }
  return name + ": invalid";
}

std::string setText(Settings& r, const SettingEntry& e, std::string_view value) {
  Bytes bytes;
  value = trim(value);
  // Without quotes the value is taken as it stands: a backslash is a plain character, and spaces
  // at either end are lost. Quotes are the way to keep those spaces or to give a byte by its code.
  if (!value.empty() && value.front() == '"') {
    if (auto err = readQuoted(value, bytes); !err.empty()) return err;
    if (!trim(value).empty()) return "unexpected text after the closing quote";
  } else if (auto err = encode(value, bytes); !err.empty()) {
    return err;
  }
  // A \x00 between quotes gets this far, and once stored it would end the text early.
  for (uint8_t b : bytes)
    if (b == 0) return "a text cannot hold the byte 0";
  if (bytes.size() > textCapacity(r, e))
    return std::to_string(bytes.size()) + " characters, the field takes at most " + std::to_string(textCapacity(r, e));
  DataSpace& d = r.data();
  // The whole field is zeroed before the text goes in. Since the capacity is one less than the
  // size, at least one zero remains as the closing NUL, and nothing of a longer former text
  // follows it.
  d.fill(r.pos(e.field), r.size(e.field), 0);
  for (size_t i = 0; i < bytes.size(); ++i) d.setByte(r.pos(e.field) + uint32_t(i), bytes[i]);
  return "";
}

std::string setMenu(Settings& r, const SettingEntry& e, std::string_view value) {
  std::vector<Bytes> items;
  value = trim(value);
  // readQuoted moves value past each closing quote, so the items may follow each other with or
  // without blanks between them.
  while (!value.empty()) {
    Bytes item;
    if (auto err = readQuoted(value, item); !err.empty()) return err;
    items.push_back(std::move(item));
    value = trim(value);
  }
  int count = menuItemCount(r, e.field);
  if (int(items.size()) != count)
    return std::to_string(items.size()) + " items given, the menu has " + std::to_string(count);
  // Starts from the count byte and the NUL, then adds each text and its line feed: items of 5 and
  // 7 characters need 2 + 6 + 8 = 16 bytes.
  size_t total = 2;
  for (const auto& it : items) {
    if (it.size() > kMenuItemCells)
      return "an item of " + std::to_string(it.size()) + " characters, a menu shows at most " +
             std::to_string(kMenuItemCells);
    for (uint8_t b : it)
      if (b == 0 || b == 10) return "an item cannot hold the byte 0 or a line feed";
    total += it.size() + 1;
  }
  if (total > r.size(e.field))
    return "the items need " + std::to_string(total) + " bytes, the field has " + std::to_string(r.size(e.field));
  // The tests above are those setMenuItems makes itself, here with a message for each, so it does
  // not refuse and its result is not read.
  setMenuItems(r, e.field, items);
  return "";
}

std::string setFrame(Settings& r, const SettingEntry& e, std::string_view value) {
  // All six codes are read before any is stored, so a fault in the last one leaves the frame
  // whole.
  int32_t codes[6];
  int n = 0;
  value = trim(value);
  while (!value.empty()) {
    size_t end = value.find_first_of(" \t");
    std::string_view word = value.substr(0, end);
    // Must come before the number is read, as a seventh word would be written past the end of
    // codes.
    if (n == 6) return "six character codes are expected";
    if (auto err = readNumber(word, codes[n]); !err.empty()) return err;
    if (codes[n] < 0 || codes[n] > 255) return std::to_string(codes[n]) + " is outside 0 to 255";
    ++n;
    value = end == std::string_view::npos ? std::string_view() : trim(value.substr(end));
  }
  if (n != 6)
    return "six character codes are expected (corners top-left, top-right, bottom-left, bottom-right, vertical, "
           "horizontal)";
  for (int i = 0; i < 6; ++i) setFramePiece(r, e, i, uint8_t(codes[i]));
  return "";
}

std::string setNumber(Settings& r, const SettingEntry& e, std::string_view value) {
  int32_t v = 0;
  if (e.kind == EntryKind::letter) {
    value = trim(value);
    if (value.size() != 1 || !std::isalpha(static_cast<unsigned char>(value[0]))) return "a drive letter is expected";
    // Small letters are accepted and stored as capitals: b becomes 66, the code of B.
    v = std::toupper(static_cast<unsigned char>(value[0]));
  } else if (auto err = readNumber(value, v); !err.empty()) {
    return err;
  }
  // The bounds of the value alone; those that depend on other fields (the
  // page width on the layout, the tabulation on the page width) are checked
  // on the whole record, once every assignment is made.
  std::string shown = e.kind == EntryKind::letter ? std::string(1, char(v)) : std::to_string(v);
  if (e.kind == EntryKind::columns && v != 4 && v != 6) return shown + ": only 6 (80 columns) or 4 (40 columns)";
  // The sign needs its own test: -256 has a low byte of 0 and shifts down to -1, so the other two
  // conditions would let it through.
  if (e.kind == EntryKind::colour && (v < 0 || (v & 0xFF) > e.maximum || v >> 8 > 15))
    return shown + ": the colour (low byte) goes from 0 to 3 and the background (high byte) from 0 to 15";
  if ((e.kind == EntryKind::number || e.kind == EntryKind::flag || e.kind == EntryKind::letter) &&
      (v < e.minimum || v > e.maximum)) {
    if (e.kind == EntryKind::letter) return shown + " is outside " + char(e.minimum) + " to " + char(e.maximum);
    return shown + " is outside " + std::to_string(e.minimum) + " to " + std::to_string(e.maximum);
  }
  setEntryValue(r, e, v);
  return "";
}

}  // namespace

std::string formatValue(const Settings& r, const SettingEntry& e) {
  switch (e.kind) {
    case EntryKind::letter: return std::string(1, char(entryValue(r, e)));
    case EntryKind::text: return quoted(r.data().view(r.pos(e.field), textLength(r, e)), textLength(r, e));
    // Neither the count byte nor any text after the last line feed appears in this form.
    case EntryKind::menu: {
      std::string out;
      for (int i = 1, n = menuItemCount(r, e.field); i <= n; ++i) {
        MenuItem item = menuItem(r, e.field, i);
        out += (i > 1 ? " " : "") + quoted(r.data().view(item.at, item.length), item.length);
      }
      return out;
    }
    case EntryKind::frame: {
      std::string out;
      for (int i = 0; i < 6; ++i) out += (i ? " " : "") + std::to_string(framePiece(r, e, i));
      return out;
    }
    // Colour words are shown as one decimal number too: background 1 with colour 3 is 1 * 256 + 3
    // = 259, the form setNumber reads back.
    default: return std::to_string(entryValue(r, e));
  }
}

std::string showRecord(const Settings& r) {
  std::string out;
  for (const auto& e : settingEntries())
    if (r.has(e.field)) out += std::string(e.name) + " = " + formatValue(r, e) + "\n";
  return out;
}

std::string applyAssignment(Settings& r, std::string_view assignment) {
  // Only the first equals sign divides the line, so a text may contain others.
  size_t eq = assignment.find('=');
  if (eq == std::string_view::npos) return "'" + std::string(assignment) + "' is not NAME=VALUE";
  std::string_view name = trim(assignment.substr(0, eq));
  std::string_view value = assignment.substr(eq + 1);
  const SettingEntry* e = findEntry(name);
  // A name from the table is refused like an unknown one when this record has no such field.
  if (!e || !r.has(e->field)) {
    std::string hint;
    for (const auto& other : settingEntries()) {
      std::string_view full = other.name;
      size_t dot = full.find('.');
      // Matches a name given without its field: pageWidth leads to savedDocument.pageWidth.
      if (dot != std::string_view::npos && full.substr(dot + 1) == name)
        hint = std::string("; did you mean ") + other.name + "?";
    }
    return "no field named '" + std::string(name) + "'" + (hint.empty() ? " (reglo --show lists them)" : hint);
  }
  // Each setter checks the whole value before it writes: a refusal leaves
  // the field as it was.
  std::string err;
  switch (e->kind) {
    case EntryKind::text: err = setText(r, *e, value); break;
    case EntryKind::menu: err = setMenu(r, *e, value); break;
    case EntryKind::frame: err = setFrame(r, *e, value); break;
    default: err = setNumber(r, *e, value); break;
  }
  if (err.empty()) return "";
  return std::string(name) + ": " + err;
}

std::string recordProblem(const Settings& r) {
  // Only the first fault in table order is described, so another may show once it is mended.
  auto f = checkRecord(r);
  return f ? describe(r, *f) : "";
}
