// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A dictionary word's body shown read-only in the text editor (F1 of the
// dictionary browser): it can be read, selected and copied, not changed.
#pragma once

#include "trees/level_view.h"

// Nothing when the current word has no body. The caller redraws the level
// and its icon bar afterwards.
void showWordText(Context& c, const LevelView& v);
