// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A refusal at start shown as the desktop's dialog: a program opened from a
// file manager has no terminal where standard error would be read.
#pragma once

// Shows WHY in a modal dialog titled PROGRAM until it is dismissed; false
// when no dialog can be shown (no display).
bool showRefusalBox(const char* program, const char* why);
