// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The tree that the utilities edit, in their tree area: a help tree or a
// dictionary, as the current extension says ("AID" or "DIC"), so that the
// mode survives a text edit, which saves and puts back the extension.
#pragma once

#include "app/context.h"
#include "trees/tree_image.h"

// Dictionary mode: the current extension begins with D.
bool dictionaryMode(const Context& c);
// The area with the mode's room limit, 9995 for a dictionary and 5000 for a
// help tree; its book-keeping is outlinePool and outlineEnd.
TreeArea editedTree(const Context& c);

// Set when a key is offered to the title; the entry check runs only while
// it is set.
bool titleChanged(const Context& c);
void setTitleChanged(Context& c, bool changed);
