// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "convert/text_import.h"

#include <algorithm>

#include "convert/cp437.h"

namespace {

// The order of the tests matters: a line feed or a mark settles it even for pure ASCII. Without
// them, "caf" and byte 0x82 is kept, while "caf" and C3 A9 is valid UTF-8 and gets converted.
bool inTheProgramsFormat(std::string_view bytes) {
  if (bytes.find('\n') != bytes.npos || bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
      bytes.starts_with("\xFE\xFF"))
    return false;
  bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uint8_t(c) < 128; });
  if (ascii) return true;
  // One malformed sequence anywhere is enough to keep the whole file.
  for (size_t i = 0; i < bytes.size();)
    if (!nextUtf8(bytes, i)) return true;  // no UTF-8: a code page's bytes
  return false;
}

}  // namespace

ImportedText importText(std::string_view bytes) {
  if (inTheProgramsFormat(bytes)) return {std::string(bytes), {}, false, {}, {}};
  ReadText text = readTextOfAnyEncoding(bytes);
  DosText dos = utf8ToDos(text.utf8, TextPiece::wholeFile);
  return {std::move(dos.bytes), text.encoding, text.how == ReadText::guessed, std::move(dos.changes),
          std::move(dos.unlistedChanges)};
}
