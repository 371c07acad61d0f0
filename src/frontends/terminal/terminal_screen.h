// The display drawn on the terminal with curses: one character a cell
// (see cell_art.h), centred, in the terminal's closest colours. A terminal
// smaller than the screen's 25 rows and 80 (or 40) columns gets a message
// instead, until it is made larger.
#pragma once

#include <map>

#include "frontends/host/cell_reading.h"

class TerminalScreen {
 public:
  explicit TerminalScreen(const uint8_t* glyphs);
  // Draws when the display changed or `force` is set (after a resize).
  void draw(const Display& display, bool force);
  bool tooSmall() const { return tooSmall_; }

 private:
  void drawTooSmall(int columns);
  void drawCell(const Display& display, int column, int row, int left, int top);
  // The attributes that show CGA colours fg over bg.
  int colourAttributes(uint8_t fg, uint8_t bg);

  CellReader reader_;
  std::map<int, short> pairs_;
  short nextPair_ = 1;
  bool tooSmall_ = false;
  uint32_t shownVersion_ = 0;
  int shownColumns_ = 0;  // 0 until the first drawing
};
