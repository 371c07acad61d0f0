// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The utilities' own data, in the utilities area of the data space: the
// main menu's flag, the program's name shown on row 0 and the menu text,
// then the tree editor's flag and texts, and the warning that a tool could
// not be started.
#pragma once

#include "app/context.h"

namespace utilities_var {
constexpr uint16_t menuRepeat = 0;      // word
constexpr uint16_t programName = 2;     // "UTILITAIRES", NUL-terminated
constexpr uint16_t mainMenu = 14;       // MenuText
constexpr uint16_t titleChanged = 104;  // word: the current entry's title was typed into
constexpr uint16_t editorTexts = 106;   // the tree editor's texts, see editor_texts.h
constexpr uint16_t toolWarning = 340;   // "IMPOSSIBLE DE LANCER REGLO.EXE", NUL-terminated
}  // namespace utilities_var

inline Pos utilitiesPos(const Context& c, uint16_t var) { return Pos(c.mem.utilities + var); }

// Writes a NUL-terminated text at an offset of the area.
inline void putUtilitiesText(Context& c, uint16_t var, const char* text) {
  Pos at = utilitiesPos(c, var);
  for (uint32_t i = 0;; ++i) {
    c.d.setByte(at + i, uint8_t(text[i]));
    if (text[i] == 0) break;
  }
}
