// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/terminal/terminal_output.h"

#include <curses.h>
#include <errno.h>
#include <poll.h>
#include <unistd.h>

// Keeps two grids of cells, the one wanted and the one the terminal was last given, and sends only
// the bytes that turn the second into the first. Callers size the grids with reset(), fill them
// with put() and clearRow(), then call flush(), for which frame() walks the changed rows, moving
// the cursor and switching attributes only where needed. The cursor's place and the pen are
// remembered between frames, so release() must come before anything else writes to the terminal;
// the next frame then starts from a cleared screen.
std::string terminfoString(const char* name) {
  const char* s = tigetstr(name);
  std::string out;
  if (!s || s == reinterpret_cast<const char*>(-1)) return out;
  for (const char* p = s; *p; ++p) {
    // Skips a padding mark such as $<5>: p stops on the '>' and the loop's ++p passes it. An
    // unclosed mark drops the rest of the string, and the break keeps ++p from stepping over the
    // final null.
    if (p[0] == '$' && p[1] == '<') {
      while (*p && *p != '>') ++p;
      if (!*p) break;
      continue;
    }
    out += *p;
  }
  return out;
}

namespace {

// A parametrised string filled in; empty when the terminal lacks it.
std::string filled(const std::string& format, int a, int b = 0) {
  if (format.empty()) return "";
  const char* s = tiparm(format.c_str(), a, b);
  return s ? s : "";
}

// The text is left out: pen_ holds a whole cell, but its character has no bearing on the
// attributes in force.
bool samePen(const TerminalCell& a, const TerminalCell& b) {
  return a.foreground == b.foreground && a.background == b.background && a.bold == b.bold && a.reverse == b.reverse;
}

}  // namespace

// Terminfo must already be loaded, as newterm does. A terminal with am but without xenl wraps as
// soon as its last column is written, which scrolls the screen on the bottom row.
TerminalOutput::TerminalOutput()
    : scrollsAtLastCell_(tigetflag("am") > 0 && tigetflag("xenl") <= 0),
      cup_(terminfoString("cup")),
      cuf_(terminfoString("cuf")),
      sgr0_(terminfoString("sgr0")),
      op_(terminfoString("op")),
      bold_(terminfoString("bold")),
      rev_(terminfoString("rev")),
      setaf_(terminfoString("setaf")),
      setab_(terminfoString("setab")),
      clear_screen_(terminfoString("clear")) {}

void TerminalOutput::reset(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  wanted_.assign(size_t(rows) * size_t(columns), TerminalCell{});
  // Two blank grids match the terminal only because clear_ makes the next frame() erase it first.
  shown_ = wanted_;
  changedRows_.assign(size_t(rows), false);
  clear_ = true;
  penKnown_ = false;
}

void TerminalOutput::put(int row, int column, const TerminalCell& cell) {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
  TerminalCell& wanted = wanted_[size_t(row) * size_t(columns_) + size_t(column)];
  if (wanted == cell) return;
  wanted = cell;
  changedRows_[size_t(row)] = true;
}

void TerminalOutput::clearRow(int row, int column) {
  for (; column < columns_; ++column) put(row, column, TerminalCell{});
}

void TerminalOutput::moveTo(std::string& out, int row, int column) {
  if (row == cursorRow_ && column == cursorColumn_) return;
  if (row == cursorRow_ && cursorColumn_ >= 0 && column > cursorColumn_) {
    // Forward on the row: the cells passed over written again, when they
    // take no attribute change and fewer bytes than the move.
    std::string move = cuf_.empty() ? filled(cup_, row, column) : filled(cuf_, column - cursorColumn_);
    std::string again;
    bool samePens = penKnown_;
    // With xterm's ESC [ 2 C, passing two columns costs four bytes by the move but two by
    // rewriting ASCII cells, so the cells are sent; for five such cells the move wins. A tie goes
    // to the cells.
    for (int c = cursorColumn_; c < column && samePens && again.size() <= move.size(); ++c) {
      const TerminalCell& passed = shown_[size_t(row) * size_t(columns_) + size_t(c)];
      samePens = samePen(passed, pen_);
      again += passed.text;
    }
    out += samePens && again.size() <= move.size() ? again : move;
  } else {
    out += filled(cup_, row, column);
  }
  cursorRow_ = row;
  cursorColumn_ = column;
}

void TerminalOutput::setPen(std::string& out, const TerminalCell& cell) {
  // An attribute is turned off by turning all off; colours are set again.
  bool off = !penKnown_ || (pen_.bold && !cell.bold) || (pen_.reverse && !cell.reverse) ||
             (pen_.foreground >= 0 && cell.foreground < 0) || (pen_.background >= 0 && cell.background < 0);
  // From bold red to plain red, sgr0 ends the bold but may take the red too: pen_ falls back to
  // the default cell, so the tests below send the colour again.
  if (off) {
    out += sgr0_;
    // Terminals whose sgr0 keeps the colours are given theirs back.
    if (cell.foreground < 0 || cell.background < 0) out += op_;
    pen_ = TerminalCell{};
    penKnown_ = true;
  }
  if (cell.bold && !pen_.bold) out += bold_;
  if (cell.reverse && !pen_.reverse) out += rev_;
  if (cell.foreground >= 0 && cell.foreground != pen_.foreground) out += filled(setaf_, cell.foreground);
  if (cell.background >= 0 && cell.background != pen_.background) out += filled(setab_, cell.background);
  pen_ = cell;
}

std::string TerminalOutput::frame() {
  std::string out;
  if (clear_) {
    // The default pen comes before the erasing, as many terminals fill the cleared screen with the
    // current background.
    setPen(out, TerminalCell{});
    out += clear_screen_;
    cursorRow_ = cursorColumn_ = 0;
    clear_ = false;
  }
  for (int row = 0; row < rows_; ++row) {
    if (!changedRows_[size_t(row)]) continue;
    changedRows_[size_t(row)] = false;
    for (int column = 0; column < columns_; ++column) {
      size_t i = size_t(row) * size_t(columns_) + size_t(column);
      // A cell changed and then put back since the last frame has marked its row, but costs no
      // bytes.
      if (wanted_[i] == shown_[i]) continue;
      shown_[i] = wanted_[i];
      bool last = column == columns_ - 1;
      // The bottom right cell stays unwritten where it would scroll the screen; being recorded as
      // shown, it is not tried again at each frame.
      if (last && row == rows_ - 1 && scrollsAtLastCell_) continue;
      moveTo(out, row, column);
      setPen(out, wanted_[i]);
      out += wanted_[i].text;
      // At the last column the cursor waits to wrap, differently on each
      // terminal: the next cell is reached by address.
      cursorColumn_ = last ? -1 : column + 1;
      if (last) cursorRow_ = -1;
    }
  }
  return out;
}

void TerminalOutput::send(int fd, const std::string& bytes) {
  for (size_t done = 0; done < bytes.size();) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A non-blocking terminal that is full is waited for without limit, since giving up midway
    // could cut an escape sequence in two.
    if (n < 0 && errno == EAGAIN) {
      pollfd p{fd, POLLOUT, 0};
      poll(&p, 1, -1);
      continue;
    }
    if (n <= 0) return;  // a terminal gone away is noticed by the key wait
    done += size_t(n);
  }
}

void TerminalOutput::flush(int fd) { send(fd, frame()); }

void TerminalOutput::release(int fd) {
  std::string out;
  if (!penKnown_ || !samePen(pen_, TerminalCell{})) {
    out = sgr0_ + op_;
    pen_ = TerminalCell{};
  }
  send(fd, out);
  // Both grids are blank from here on, so each cell must be put again before the next flush() to
  // reappear.
  reset(rows_, columns_);
}
