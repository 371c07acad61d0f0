// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "utilities/edited_tree.h"

#include "utilities/utilities_area.h"

#include "app/no_host.h"

namespace {
// Tells from the first letter of the current extension which kind of tree is being edited, and
// describes its area to match. The mode is not stored: each call reads the extension again, so the
// room limit follows any change of it.
constexpr uint16_t kDictionaryWorkLimit = 9995;
constexpr uint16_t kHelpWorkLimit = 5000;
}  // namespace

bool dictionaryMode(const Context& c) { return c.d.byte(c.s.word(Field::currentExtension)) == 'D'; }

TreeArea editedTree(const Context& c) {
  bool dictionary = dictionaryMode(c);
  // Both modes use the same memory and the same two fields.
  return {c.mem.treeArea,     kTreeAreaSize,     dictionary ? kDictionaryWorkLimit : kHelpWorkLimit,
          Field::outlinePool, Field::outlineEnd, dictionary};
}

bool titleChanged(const Context& c) { return c.d.word(utilitiesPos(c, utilities_var::titleChanged)) != 0; }

void setTitleChanged(Context& c, bool changed) {
  c.d.setWord(utilitiesPos(c, utilities_var::titleChanged), changed ? 1 : 0);
}
