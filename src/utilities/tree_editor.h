// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The tree editor of utilitaires: help files and dictionaries edited as trees.
#pragma once

#include "app/context.h"

enum class TreeMode : uint8_t { help, dictionary };

// Edits a new tree of that mode; returns after "Quitter" of its files menu.
void editTree(Context& c, TreeMode mode);
