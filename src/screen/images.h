// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The start-up picture and the icon bar, painted cell by cell.
#pragma once

#include <array>

#include "app/context.h"

// Which icon image each of the ten slots shows; -1 for none.
using IconSlots = std::array<int8_t, 10>;

// The left column of an icon bar slot (0-9) in the layout of videoMode.
uint16_t slotColumn(const Context& c, int slot);
void loadIcons(Context& c);
void showStartPicture(Context& c, const char* fileName);
void clearIconBar(Context& c);
void drawIcon(Context& c, uint16_t column, int image);
void drawIconBar(Context& c, const IconSlots& slots);
void highlightIcon(Context& c, int slot);

// The editor's layout, as browseOnly and outlineActive make it.
IconSlots editorIconSlots(const Context& c);
// The outline editor's layout.
IconSlots outlineIconSlots();
// The dictionary browser's layout; firstLevel when it shows the root's children.
IconSlots treeViewIconSlots(bool firstLevel);
// The text editor of the utilities; treeEdited while a help tree or a
// dictionary is being edited.
IconSlots utilitiesEditorIconSlots(bool treeEdited);
// The tree editor of the utilities, for a dictionary or a help tree.
IconSlots treeEditorIconSlots(bool dictionary, bool firstLevel);
