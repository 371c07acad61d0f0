// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The texts that the tree editor shows, kept in the utilities area.
#pragma once

#include "app/context.h"

enum class EditorText : uint8_t {
  helpEditorName,
  dictionaryEditorName,
  countersLabel,
  existsInGroup,
  existsInDictionary,
  hasGroup,
  noErasingInGroup,
  count
};

// Writes every text into the utilities area.
void installEditorTexts(Context& c);
Pos editorText(const Context& c, EditorText text);
