// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "utilities/editor_texts.h"

#include <array>
#include <string>

#include "app/memory_layout.h"
#include "utilities/utilities_area.h"

#include "app/no_host.h"

namespace {

// Lays the tree editor's texts one behind the other in the utilities area, at offsets computed
// from this table during compilation. The table must keep the order of EditorText, whose values
// index it. editorText only computes a position, so installEditorTexts has to run first.
constexpr std::array<const char*, size_t(EditorText::count)> kTexts = {
    "EDITEUR D'AIDE",
    "EDITEUR DE DICTIONNAIRES",
    "MOTS =      ESPACE =  ",
    "CE MOT EXISTE DEJA DANS CE GROUPE",
    "EXISTE DEJA DANS LE DICTIONNAIRE",
    "CE MOT A DEJA UN GROUPE",
    "PAS D'EFFACEMENT DEPUIS UN GROUPE",
};

// Each text's offset in the utilities area, one behind the other.
constexpr std::array<uint16_t, size_t(EditorText::count) + 1> offsets() {
  // The extra last element is the end of all the texts, which the assertion below checks.
  std::array<uint16_t, size_t(EditorText::count) + 1> at{};
  at[0] = utilities_var::editorTexts;
  // "EDITEUR D'AIDE" has 14 characters and a NUL, so the second text starts 15 bytes after the
  // first.
  for (size_t i = 0; i < kTexts.size(); ++i)
    at[i + 1] = uint16_t(at[i] + std::char_traits<char>::length(kTexts[i]) + 1);
  return at;
}
constexpr auto kOffsets = offsets();
static_assert(kOffsets.back() <= utilities_var::toolWarning, "the texts must fit before the tool warning");

}  // namespace

void installEditorTexts(Context& c) {
  for (size_t i = 0; i < kTexts.size(); ++i) putUtilitiesText(c, kOffsets[i], kTexts[i]);
}

Pos editorText(const Context& c, EditorText text) { return utilitiesPos(c, kOffsets[size_t(text)]); }
