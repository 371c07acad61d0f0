// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The display drawn on the terminal: one character a cell (see
// cell_art.h), centred, in the terminal's closest colours. Below 25 rows
// (or always, on request) the four rows of the icon bar give way to one row
// of labelled keys (see label_row.h), the rows above keeping their places.
// A terminal smaller than the screen's 80 (or 40) columns and 22 rows (25
// with the icons) gets a message instead, until it is made larger. Only the
// rows the display changed are read again, and only the cells that differ
// from what the terminal shows are sent (see terminal_output.h).
#pragma once

#include <array>
#include <string>

#include "frontends/host/cell_reading.h"
#include "frontends/terminal/label_row.h"
#include "frontends/terminal/terminal_charset.h"
#include "frontends/terminal/terminal_mouse.h"
#include "frontends/terminal/terminal_output.h"

class TerminalScreen {
 public:
  enum class Bar { automatic, labels, icons };
  // icons: the program's icon area, which the labels are read against;
  // charset: the terminal's, which every character drawn goes through.
  TerminalScreen(const uint8_t* glyphs, const uint8_t* icons, Bar bar, const TerminalCharset& charset);
  // Shows what changed on the display and the notice, in one write; all
  // of it on a cleared terminal when `force` is set (after a resize).
  void draw(const Display& display, bool force);
  // A line for the terminal's last row while the screen leaves that row
  // free; empty for none. Shown at the next draw.
  void setNotice(const std::string& line) { notice_ = line; }
  // Before curses or another program takes the terminal: left with plain
  // attributes, and drawn whole at the next draw.
  void release();
  bool tooSmall() const { return tooSmall_; }
  // Where the last drawing put the cells and the labels, for the mouse.
  const TerminalLayout& shown() const { return shown_; }

 private:
  void drawScreen(const Display& display, int columns, bool labels);
  // A line of text in the terminal's own colours from `column` on.
  void drawText(int row, int column, const std::string& utf8Text);
  void drawTooSmall(int columns, int rows);
  void drawNotice(int rowsShown);
  void drawLabels(const Display& display, const IconBarReading& bar, int row);
  // A cell whose video memory is what it was at its last drawing is left
  // as it is, unless `always`.
  void drawCell(const Display& display, int column, int row, int left, int top, bool always = false);
  // A cell in CGA colours fg over bg, in the terminal's colours.
  static TerminalCell colours(uint8_t fg, uint8_t bg);

  CellReader reader_;
  const uint8_t* icons_;
  Bar bar_;
  const TerminalCharset& charset_;
  TerminalOutput output_;
  bool whole_ = true;  // the next draw draws everything
  bool tooSmall_ = false;
  int shownColumns_ = 0;
  bool shownLabels_ = false;
  std::array<uint32_t, Display::kCellRows> shownRows_{};  // the display's row versions shown
  // Each cell's video memory as last drawn, while the mode and colours stay.
  std::array<Display::CellImage, Display::kBytesPerRow * Display::kCellRows> shownCells_{};
  int shownColours_ = -1;  // mode, palette and background of shownCells_
  std::string notice_, shownNotice_;
  TerminalLayout shown_;
};
