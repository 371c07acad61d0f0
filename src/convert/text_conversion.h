// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Texts between the host's UTF-8 and the programs' text file format (code
// page 437, a carriage return at the end of each paragraph), for the
// conversion tool, the clipboard and typed text alike.
//
// To UTF-8: each byte becomes the character the screen shows for it, the
// control bytes included (byte 1 is ☺, byte 10 is ◙), except the carriage
// return, which ends the line, and byte 0, kept as it is.
// To code page 437: line feeds, CR LF and carriage returns end paragraphs;
// characters that the code page lacks are transliterated (œ as oe, € as
// EUR...) or, when the table has nothing for them, written "?". A text in
// code page 437 comes back byte for byte from the round trip, byte 255 (a
// non-breaking space, which becomes a plain space) aside.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The bytes that stand for one character: its own byte, or those of its
// transliteration (possibly none), or "?" when it has neither.
struct DosChar {
  std::string bytes;
  enum Kind : uint8_t { same, transliterated, unknown } kind;
};
DosChar dosCharFor(char32_t u);

// A character the conversion had to change, where it stood in the text
// (line and column from 1, the column in characters).
struct TextChange {
  size_t line, column;
  char32_t from;
  DosChar to;
};

struct DosText {
  std::string bytes;
  // The first kListedChanges changes; the others counted by character.
  static constexpr size_t kListedChanges = 100;
  std::vector<TextChange> changes;
  std::map<char32_t, size_t> unlistedChanges;
  bool valid = true;  // false: not UTF-8 at errorLine, errorColumn
  size_t errorLine = 0, errorColumn = 0;
  size_t paragraphs = 0;  // of a non-empty text: its carriage returns, plus one
};

// Whole files differ in one way from pieces of text: a text file of the
// host ends its last line with a line end, while the programs' file has no
// carriage return after its last paragraph (the buffer's final one is not
// stored). So a whole file gains a line end at its end on the way to UTF-8
// and loses one on the way back.
enum class TextPiece : uint8_t { wholeFile, fragment };
// How UTF-8 text ends its lines: LF on Unix, CR LF for Windows.
enum class LineEnd : uint8_t { lf, crlf };

// UTF-8 to code page 437. A leading byte-order mark is dropped; CR LF, LF
// and CR each end a paragraph.
DosText utf8ToDos(std::string_view utf8Text, TextPiece piece);
// Code page 437 to UTF-8.
std::string dosToUtf8(std::string_view bytes, TextPiece piece, LineEnd end = LineEnd::lf);
// A UTF-8 text whose CR LF, LF and CR line ends all become `end`.
std::string withLineEnds(std::string_view utf8Text, LineEnd end);
