// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A text file brought from the host onto a drive (the browser's upload) in
// the programs' format. One that already is in it (no line feed, no
// byte-order mark, and no UTF-8 beyond ASCII: a text of these programs or
// of DOS) is kept byte for byte; any other is read as readTextOfAnyEncoding
// reads it and converted as almadrin-convert --to=dos converts it.
#pragma once

#include <string>
#include <string_view>

#include "convert/text_conversion.h"
#include "convert/text_encoding.h"

struct ImportedText {
  std::string bytes;
  std::string encoding;  // what it was read as; empty when kept as it was
  bool guessed = false;  // the encoding is a guess (see text_encoding.h)
  // What the conversion changed, as DosText lists it.
  std::vector<TextChange> changes;
  std::map<char32_t, size_t> unlistedChanges;
};

ImportedText importText(std::string_view bytes);
