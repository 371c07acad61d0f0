// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The terminal's own character set, as the locale names it. The screen's
// characters that the terminal's encoding has are written as themselves;
// the others as a plain ASCII stand-in (frames as + - |, letters without
// their accents, painted dots as . : #), so that a Latin-1 or an ASCII
// terminal never receives bytes it cannot show. Keys typed need nothing
// here: curses decodes them in the same locale, into Unicode characters.
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>
#include <unordered_map>

class TerminalCharset {
 public:
  // codeset: the encoding as the C library names it ("UTF-8",
  // "ISO-8859-1", "ANSI_X3.4-1968"); one iconv does not know is taken as
  // ASCII.
  explicit TerminalCharset(const std::string& codeset);
  ~TerminalCharset();
  TerminalCharset(const TerminalCharset&) = delete;
  TerminalCharset& operator=(const TerminalCharset&) = delete;

  // The character a cell shows for u: u itself, or its stand-in.
  char32_t shown(char32_t u) const;
  // The bytes that show it, in the locale's encoding.
  std::string text(char32_t u) const;
  // Whether painted cells can be drawn as braille dots (and the icon bar
  // as its pictures).
  bool showsBraille() const { return has(U'\u28FF'); }
  // A line of UTF-8 text (a notice naming a host file) as the terminal
  // shows it: what it lacks transliterated (œ as oe), else '?'.
  std::wstring line(std::string_view utf8Text) const;

 private:
  bool has(char32_t u) const;

  iconv_t toTerminal_;
  mutable std::unordered_map<char32_t, bool> has_;
};

// Sets the C library's (and so curses') character type from the
// environment and gives its encoding. A locale that says nothing, or names
// a UTF-8 locale this system lacks, gives UTF-8, as terminals today read
// it; another locale this system lacks gives ASCII, which every terminal
// shows.
std::string useTerminalLocale();
