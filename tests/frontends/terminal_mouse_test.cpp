// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Drives the terminal's mouse reports: the SGR sequences of presses,
// releases, drags and the wheel read as curses hands them over, and the
// cell or label slot each report falls on.
#include "frontends/terminal/terminal_mouse.h"

#include <gtest/gtest.h>

namespace {

// The reports read from the characters after ESC [ <, as get_wch gives them.
std::vector<std::optional<MouseReport>> read(const std::string& fields) {
  TerminalMouse mouse;
  std::optional<MouseReport> report;
  std::vector<std::optional<MouseReport>> reports;
  EXPECT_TRUE(mouse.take(KEY_CODE_YES, TerminalMouse::kStart, report));
  for (char ch : fields) {
    EXPECT_TRUE(mouse.take(OK, wint_t(ch), report)) << fields;
    if (ch == 'M' || ch == 'm') reports.push_back(report);
  }
  return reports;
}

TEST(TerminalMouse, ReadsPressesDragsAndTheWheel) {
  using K = PointerEvent::Kind;
  struct {
    const char* fields;
    std::optional<MouseReport> report;
  } cases[] = {
      {"0;10;5M", MouseReport{K::press, 9, 4}},
      {"0;10;5m", std::nullopt},  // the release
      {"2;10;5M", std::nullopt},  // the right button
      {"32;3;4M", MouseReport{K::drag, 2, 3}},
      {"16;1;1M", MouseReport{K::press, 0, 0}},  // with Ctrl
      {"64;40;10M", MouseReport{K::wheel, 39, 9, 1}},
      {"65;40;10M", MouseReport{K::wheel, 39, 9, -1}},
      {"0;0;5M", std::nullopt},
      {"0;5M", std::nullopt},
  };
  for (const auto& c : cases) {
    auto reports = read(c.fields);
    ASSERT_EQ(reports.size(), 1u) << c.fields;
    ASSERT_EQ(reports[0].has_value(), c.report.has_value()) << c.fields;
    if (!c.report) continue;
    EXPECT_EQ(reports[0]->kind, c.report->kind) << c.fields;
    EXPECT_EQ(reports[0]->x, c.report->x) << c.fields;
    EXPECT_EQ(reports[0]->y, c.report->y) << c.fields;
    EXPECT_EQ(reports[0]->notches, c.report->notches) << c.fields;
  }
}

// A character that belongs to no report ends it and is read as typed.
TEST(TerminalMouse, AStrayCharacterEndsTheReport) {
  TerminalMouse mouse;
  std::optional<MouseReport> report;
  EXPECT_FALSE(mouse.take(OK, 'a', report));
  EXPECT_TRUE(mouse.take(KEY_CODE_YES, TerminalMouse::kStart, report));
  EXPECT_TRUE(mouse.take(OK, '1', report));
  EXPECT_FALSE(mouse.take(OK, 'x', report));
  EXPECT_FALSE(mouse.take(OK, 'M', report));
  EXPECT_FALSE(report);
}

TEST(TerminalMouse, ReportsFallOnCellsOrLabels) {
  TerminalLayout layout{2, 1, 80, 21, 22, {{10, 5, 0}, {16, 8, 1}}};
  using K = PointerEvent::Kind;
  struct {
    MouseReport report;
    std::optional<PointerEvent> event;
  } cases[] = {
      {{K::press, 2, 1}, PointerEvent{K::press, 0, 0}},
      {{K::press, 81, 21}, PointerEvent{K::press, 79, 20}},
      {{K::press, 1, 5}, std::nullopt},
      {{K::press, 40, 0}, std::nullopt},
      {{K::press, 12, 22}, PointerEvent{K::press, 0, 0, 0}},
      {{K::press, 23, 22}, PointerEvent{K::press, 0, 0, 1}},
      {{K::press, 15, 22}, std::nullopt},  // between labels
      {{K::wheel, 30, 5, -1}, PointerEvent{K::wheel, 28, 4, -1, -1}},
  };
  for (const auto& c : cases) {
    auto event = pointerAt(layout, c.report);
    ASSERT_EQ(event.has_value(), c.event.has_value()) << c.report.x << "," << c.report.y;
    if (!event) continue;
    EXPECT_EQ(event->kind, c.event->kind);
    EXPECT_EQ(event->column, c.event->column);
    EXPECT_EQ(event->row, c.event->row);
    EXPECT_EQ(event->slot, c.event->slot);
    EXPECT_EQ(event->notches, c.event->notches);
  }
}

}  // namespace
