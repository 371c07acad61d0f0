// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "convert/text_conversion.h"

#include <algorithm>

#include "convert/cp437.h"
#include "convert/transliteration.h"

// Converts texts in memory between UTF-8 and code page 437. utf8ToDos copies runs of plain ASCII
// whole and decodes the rest character by character, joins a following accent where it can, and
// asks dosCharFor for the bytes; it records the changes and stops at the first invalid sequence.
// dosToUtf8 goes the other way byte by byte, and withLineEnds alters nothing but line ends.
DosChar dosCharFor(char32_t u) {
  // Asked first, so a table entry wins even over a character that the code page has.
  if (auto plain = transliterate(u)) return {std::string(*plain), DosChar::transliterated};
  // Control characters keep their byte, as the shapes of control bytes do.
  if (u < 32 || u == 127) return {std::string(1, char(u)), DosChar::same};
  if (auto b = unicodeToCp437(u)) return {std::string(1, char(*b)), DosChar::same};
  return {"?", DosChar::unknown};
}

DosText utf8ToDos(std::string_view text, TextPiece piece) {
  DosText out;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // Only one line end is removed: "A\n\n" keeps one and gives "A\r", which counts as two
  // paragraphs.
  if (piece == TextPiece::wholeFile && (text.ends_with('\n') || text.ends_with('\r')))
    text.remove_suffix(text.ends_with("\r\n") ? 2 : 1);
  size_t line = 1, column = 0;
  for (size_t i = 0; i < text.size();) {
    // Printable ASCII not followed by a combining accent is itself: copied
    // in one run (names and most texts are nothing else).
    size_t plain = i;
    // In "cafe" followed by a combining acute, the run stops after "caf", which leaves the e to be
    // joined with its accent below.
    while (plain < text.size() && uint8_t(text[plain]) >= 32 && uint8_t(text[plain]) < 127 &&
           (plain + 1 == text.size() || uint8_t(text[plain + 1]) < 128))
      ++plain;
    if (plain > i) {
      out.bytes.append(text.substr(i, plain - i));
      column += plain - i;
      i = plain;
      continue;
    }
    ++column;
    std::optional<char32_t> u = nextUtf8(text, i);
    if (!u) {
      out.valid = false;
      out.errorLine = line;
      out.errorColumn = column;
      return out;
    }
    if (*u == '\r' || *u == '\n') {
      if (*u == '\r' && i < text.size() && text[i] == '\n') ++i;
      out.bytes += '\r';
      ++line;
      column = 0;
      continue;
    }
    // A letter followed by a combining accent is that accented letter.
    size_t next = i;
    if (next < text.size()) {
      // Read through `next` so that i stays put: a character that does not combine, or invalid
      // bytes, are met again on the next turn.
      std::optional<char32_t> accent = nextUtf8(text, next);
      if (char32_t letter = accent ? composeAccent(*u, *accent) : 0) {
        u = letter;
        i = next;
      }
    }
    DosChar c = dosCharFor(*u);
    if (c.kind != DosChar::same && out.changes.size() < DosText::kListedChanges)
      out.changes.push_back({line, column, *u, c});
    else if (c.kind != DosChar::same)
      ++out.unlistedChanges[*u];
    out.bytes += c.bytes;
  }
  if (!out.bytes.empty()) out.paragraphs = size_t(std::count(out.bytes.begin(), out.bytes.end(), '\r')) + 1;
  return out;
}

std::string dosToUtf8(std::string_view bytes, TextPiece piece, LineEnd end) {
  std::string out;
  std::string_view lineEnd = end == LineEnd::crlf ? "\r\n" : "\n";
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    // char may be signed, and bytes from 128 up would then be negative.
    uint8_t b = uint8_t(ch);
    if (b == '\r')
      out += lineEnd;
    else if (b == 0)
      out += '\0';
    else
      out += utf8(cp437ToUnicode(b));
  }
  // An empty file stays empty.
  if (piece == TextPiece::wholeFile && !bytes.empty()) out += lineEnd;
  return out;
}

// Can work on single bytes because UTF-8 never uses 10 or 13 inside a longer sequence. "\r\r\n"
// gives two line ends.
std::string withLineEnds(std::string_view text, LineEnd end) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      out += text[i];
      continue;
    }
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    out += end == LineEnd::crlf ? "\r\n" : "\n";
  }
  return out;
}
