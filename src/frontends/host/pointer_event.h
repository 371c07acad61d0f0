// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// What the pointer did, in cells of the PC's screen: a press of the main
// button (a click or a tap), a move with it held (a drag), or a turn of the
// wheel. The terminal's row of labels stands for the icon bar: a click on
// a label is a press on that label's slot.
#pragma once

struct PointerEvent {
  enum class Kind { press, drag, wheel } kind = Kind::press;
  int column = 0, row = 0;  // the cell: 0-79 (or 0-39) and 0-24
  int slot = -1;            // 0-9 for a label of the terminal's key row; the cell is then unused
  int notches = 0;          // the wheel's turn: above 0 away from the user (up), below 0 towards
};
