// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// What the terminal shows, cell by cell, and the bytes that make it show
// the next frame: only the cells that differ, reached by cursor moves (or
// by writing the few cells passed over again, where that is shorter), the
// attributes changed only where they change, all in one write. Its strings
// are the terminal's own, from the terminfo entry curses has set up.
#pragma once

#include <string>
#include <vector>

struct TerminalCell {
  std::string text = " ";                  // the bytes that show its character
  short foreground = -1, background = -1;  // curses colour numbers; -1 for the terminal's own
  bool bold = false, reverse = false;
  bool operator==(const TerminalCell&) const = default;
};

// A terminfo string without its padding; empty when the terminal lacks it.
std::string terminfoString(const char* name);

class TerminalOutput {
 public:
  TerminalOutput();
  // A terminal of that size whose contents are unknown: the next frame
  // clears it first, and starts blank.
  void reset(int rows, int columns);
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  // Sets a cell of the next frame; cells outside the terminal are ignored.
  void put(int row, int column, const TerminalCell& cell);
  // Blanks the cells of a row of the next frame from `column` on.
  void clearRow(int row, int column);
  // The bytes that turn what the terminal shows into the next frame, which
  // it shows from then on.
  std::string frame();
  // Writes frame() to the descriptor in one write (more only when the
  // terminal takes it in parts).
  void flush(int fd);
  // Before the terminal is handed to curses or another program: its
  // attributes put back to plain, and its contents unknown from then on.
  void release(int fd);

 private:
  void moveTo(std::string& out, int row, int column);
  void setPen(std::string& out, const TerminalCell& cell);
  static void send(int fd, const std::string& bytes);

  int rows_ = 0, columns_ = 0;
  std::vector<TerminalCell> wanted_, shown_;
  std::vector<bool> changedRows_;
  bool clear_ = true;
  int cursorRow_ = -1, cursorColumn_ = -1;  // -1: not known
  TerminalCell pen_;                        // the attributes in force (its text unused)
  bool penKnown_ = false;
  // A write in the last column of the last row scrolls a terminal whose
  // margin wraps at once: that cell is left alone there.
  bool scrollsAtLastCell_;
  std::string cup_, cuf_, sgr0_, op_, bold_, rev_, setaf_, setab_, clear_screen_;
};
