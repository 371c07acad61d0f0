// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The mouse in a terminal that reports it as xterm does, with SGR
// coordinates (mode 1006): a press, a move with a button held (mode 1002)
// or a turn of the wheel comes as ESC [ < BUTTON ; COLUMN ; ROW followed by
// M (or m for a release). Terminals that report no mouse ignore the modes.
#pragma once

#include <curses.h>

#include <optional>
#include <string>
#include <vector>

#include "frontends/host/pointer_event.h"

// Where the terminal's last drawing put the screen: its cells from (left,
// top), `rows` of them shown, and the labels standing for the icon bar.
struct TerminalLayout {
  struct LabelPlace {
    int start, length, slot;
  };
  int left = 0, top = 0, columns = 0, rows = 0;
  int labelRow = -1;  // the terminal row of the labels; -1 without them
  std::vector<LabelPlace> labels;
};

// A report: what the mouse did at a terminal cell (from 0).
struct MouseReport {
  PointerEvent::Kind kind;
  int x, y;
  int notches = 0;
};

// The PC's cell or label slot under the report; nothing elsewhere.
std::optional<PointerEvent> pointerAt(const TerminalLayout& layout, const MouseReport& report);

class TerminalMouse {
 public:
  // Asks the terminal to report the mouse; curses then reads a report's
  // start as a key of its own.
  void enable();
  // What puts the terminal back.
  static constexpr const char* kDisable = "\033[?1006l\033[?1002l";
  // Takes one input read by get_wch: true when it belongs to a report; a
  // whole report of a press, a drag or the wheel is given in `report`.
  bool take(int kind, wint_t ch, std::optional<MouseReport>& report);
  // The key curses gives for a report's start, ESC [ <.
  static constexpr int kStart = KEY_MAX + 3;

 private:
  bool inside_ = false;
  std::string fields_;  // "BUTTON;COLUMN;ROW" so far
};
