// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/terminal/terminal_mouse.h"

#include <cstdio>

namespace {

// The button word's bits: 32 a move, 64 the wheel; its low two bits the
// button (0 the left one, for the wheel 0 up and 1 down); 4, 8 and 16 the
// modifiers, which change nothing here.
constexpr int kMove = 32, kWheel = 64;

std::optional<MouseReport> decode(const std::string& fields, bool release) {
  int button = 0, column = 0, row = 0;
  char end = 0;
  if (std::sscanf(fields.c_str(), "%d;%d;%d%c", &button, &column, &row, &end) != 3 || column < 1 || row < 1)
    return std::nullopt;
  MouseReport report{PointerEvent::Kind::press, column - 1, row - 1};
  if (button & kWheel) {
    if (release || (button & 3) > 1) return std::nullopt;
    report.kind = PointerEvent::Kind::wheel;
    report.notches = (button & 3) == 0 ? 1 : -1;
    return report;
  }
  if (release || (button & 3) != 0) return std::nullopt;
  if (button & kMove) report.kind = PointerEvent::Kind::drag;
  return report;
}

}  // namespace

std::optional<PointerEvent> pointerAt(const TerminalLayout& layout, const MouseReport& report) {
  PointerEvent event{report.kind, report.x - layout.left, report.y - layout.top, -1, report.notches};
  if (event.column >= 0 && event.column < layout.columns && event.row >= 0 && event.row < layout.rows) return event;
  if (report.y != layout.labelRow) return std::nullopt;
  for (const auto& label : layout.labels)
    if (report.x >= label.start && report.x < label.start + label.length)
      return PointerEvent{report.kind, 0, 0, label.slot, report.notches};
  return std::nullopt;
}

void TerminalMouse::enable() {
  define_key("\033[<", kStart);
  putp("\033[?1002h\033[?1006h");
  fflush(stdout);
}

bool TerminalMouse::take(int kind, wint_t ch, std::optional<MouseReport>& report) {
  report.reset();
  if (kind == KEY_CODE_YES && ch == kStart) {
    inside_ = true;
    fields_.clear();
    return true;
  }
  if (!inside_) return false;
  if (kind == OK && (ch == 'M' || ch == 'm')) {
    inside_ = false;
    report = decode(fields_, ch == 'm');
    return true;
  }
  // Anything but digits and semicolons ends a report that went wrong.
  if (kind != OK || fields_.size() > 16 || !((ch >= '0' && ch <= '9') || ch == ';')) {
    inside_ = false;
    return false;
  }
  fields_ += char(ch);
  return true;
}
