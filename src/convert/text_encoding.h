// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Texts in the encodings that other programs write, read as Unicode (in
// UTF-8) on their way to the programs' format. The encodings every build
// must read have tables of their own: code pages 437 and 850 (other DOS
// programs), Windows-1252, ISO-8859-1 and -15, UTF-8 and UTF-16 (after its
// byte-order mark, or named LE or BE). Any other is read through iconv,
// where the C library has it.
//
// A text whose encoding is not given is read by its byte-order mark, else as
// UTF-8 when it is valid UTF-8, else by a guess among code pages 437 and
// 850, Windows-1252 and ISO-8859-15: the one under which its bytes above 127
// read most like a French text's (é è à ç, quotes and dashes) rather than
// Greek, mathematical signs or control characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The name of an encoding given by the user ("cp850", "IBM850", "latin9",
// "Windows-1252"), as this library writes it ("CP850", "ISO-8859-15",
// "WINDOWS-1252"); nothing when neither the tables nor iconv know it.
std::optional<std::string> encodingNamed(std::string_view name);

struct ReadText {
  std::string utf8;      // line ends as the text has them
  std::string encoding;  // what it was read as
  enum How : uint8_t { given, byteOrderMark, validUtf8, guessed } how;
};

// The text in the named encoding (as encodingNamed gives it); nothing, with
// the place of the first byte that is none of it in error, when it is not.
std::optional<ReadText> readText(std::string_view bytes, const std::string& encoding, std::string& error);
// The encoding a byte-order mark at the start names ("UTF-8", "UTF-16");
// nothing without one.
std::optional<std::string> markedEncoding(std::string_view bytes);
// The text in the encoding it shows: its mark, UTF-8, or the guess.
ReadText readTextOfAnyEncoding(std::string_view bytes);
