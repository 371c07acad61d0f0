// The display drawn on the terminal with curses: one character a cell
// (see cell_art.h), centred, in the terminal's closest colours. Below 25
// rows (or always, on request) the four rows of the icon bar give way to one
// row of labelled keys (see label_row.h), the rows above keeping their
// places. A terminal smaller than the screen's 80 (or 40) columns and 22
// rows (25 with the icons) gets a message instead, until it is made larger.
#pragma once

#include <map>

#include "frontends/host/cell_reading.h"
#include "frontends/terminal/label_row.h"
#include "frontends/terminal/terminal_charset.h"
#include "frontends/terminal/terminal_mouse.h"

class TerminalScreen {
 public:
  enum class Bar { automatic, labels, icons };
  // icons: the program's icon area, which the labels are read against;
  // charset: the terminal's, which every character drawn goes through.
  TerminalScreen(const uint8_t* glyphs, const uint8_t* icons, Bar bar, const TerminalCharset& charset);
  // Draws when the display changed or `force` is set (after a resize).
  void draw(const Display& display, bool force);
  bool tooSmall() const { return tooSmall_; }
  // Where the last drawing put the cells and the labels, for the mouse.
  const TerminalLayout& shown() const { return shown_; }

 private:
  void drawTooSmall(int columns, int rows);
  void drawLabels(const Display& display, const IconBarReading& bar, int row);
  void drawCell(const Display& display, int column, int row, int left, int top);
  // The attributes that show CGA colours fg over bg.
  int colourAttributes(uint8_t fg, uint8_t bg);

  CellReader reader_;
  const uint8_t* icons_;
  Bar bar_;
  const TerminalCharset& charset_;
  std::map<int, short> pairs_;
  short nextPair_ = 1;
  bool tooSmall_ = false;
  uint32_t shownVersion_ = 0;
  int shownColumns_ = 0;  // 0 until the first drawing
  bool shownLabels_ = false;
  TerminalLayout shown_;
};
