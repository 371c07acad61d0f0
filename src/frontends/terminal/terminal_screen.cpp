// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/terminal/terminal_screen.h"

#include <curses.h>
#include <unistd.h>

#include "frontends/host/framebuffer_image.h"
#include "frontends/terminal/cell_art.h"

namespace {

// Under labels, drawScreen draws the rows above this one cell by cell and gives this row to the
// labels.
constexpr int kBarRow = 21;  // the first of the icon bar's rows

// The curses colour of a CGA colour (whose order is blue-green-red where
// curses has red-green-blue); the bright half when the terminal has 16.
short curses(uint8_t cga) {
  // Indexed by the low three CGA bits: CGA 4, red, gives COLOR_RED, which is 1 in curses; CGA 12
  // gives 1 + 8 = 9 on a terminal of 16 colours.
  static const short kBase[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  short base = kBase[cga & 7];
  return COLORS >= 16 && cga >= 8 ? short(base + 8) : base;
}

// The colour of a cell's set pixels: the most frequent non-zero value.
uint8_t cellForeground(const Display& display, int column, int row) {
  int count[4] = {};
  for (int y = 8 * row; y < 8 * row + 8; ++y)
    for (int x = 8 * column; x < 8 * column + 8; ++x) ++count[display.pixel(x, y)];
  // Only a strictly higher count replaces the choice, so a tie goes to the lower value and an
  // empty cell gives 1; counts of 40, 8, 4 and 12 for values 0 to 3 give 3.
  uint8_t best = 1;
  for (uint8_t v = 2; v < 4; ++v)
    if (count[v] > count[best]) best = v;
  return best;
}

}  // namespace

// The charset is held by reference and the icons by pointer, so both must outlive the screen. With
// null icons no bar is read, and the labelled layout shows display row 21 instead.
TerminalScreen::TerminalScreen(const uint8_t* glyphs, const uint8_t* icons, Bar bar, const TerminalCharset& charset)
    : reader_(glyphs), icons_(icons), bar_(bar), charset_(charset) {}

// Without colour support the cell keeps -1 for both colours. Below 16 colours bold stands in for a
// bright foreground; a background loses its bright bit, so 9 becomes 1.
TerminalCell TerminalScreen::colours(uint8_t fg, uint8_t bg) {
  TerminalCell cell;
  if (!has_colors()) return cell;
  cell.bold = COLORS < 16 && fg >= 8;
  cell.foreground = curses(fg);
  cell.background = curses(uint8_t(bg & 7));
  return cell;
}

// `whole_` overrides the comparison because the same video memory looks different in another mode
// or palette, and because a reset terminal is blank.
void TerminalScreen::drawCell(const Display& display, int column, int row, int left, int top, bool always) {
  Display::CellImage image = display.cellImage(column, row);
  Display::CellImage& shown = shownCells_[size_t(row * Display::kBytesPerRow + column)];
  if (!always && !whole_ && image == shown) return;
  shown = image;
  CellArt art = cellArt(reader_.read(display, column, row));
  uint8_t fg = pixelCgaIndex(display, display.mode() == 4 ? cellForeground(display, column, row) : 1);
  TerminalCell cell = colours(fg, pixelCgaIndex(display, 0));
  cell.text = charset_.text(art.character);
  cell.reverse = art.reverse;
  output_.put(top + row, left + column, cell);
}

// Appends each label's place to shown_ for the mouse, so drawScreen must have emptied that list
// first.
void TerminalScreen::drawLabels(const Display& display, const IconBarReading& bar, int row) {
  std::vector<Label> labels = barLabels(bar);
  std::vector<int> starts = layOutLabels(labels, COLS);
  TerminalCell cell = colours(pixelCgaIndex(display, 1), pixelCgaIndex(display, 0));
  shown_.labelRow = row;
  for (size_t i = 0; i < labels.size(); ++i) {
    shown_.labels.push_back({starts[i], int(labels[i].text.size()), labels[i].slot});
    for (size_t j = 0; j < labels[i].text.size(); ++j) {
      cell.text = charset_.text(labels[i].text[j]);
      cell.reverse = labels[i].highlighted;
      output_.put(row, starts[i] + int(j), cell);
    }
  }
}

void TerminalScreen::drawText(int row, int column, const std::string& utf8Text) {
  TerminalCell cell;
  for (wchar_t c : charset_.line(utf8Text)) {
    cell.text = charset_.text(char32_t(c));
    output_.put(row, column++, cell);
  }
}

void TerminalScreen::drawTooSmall(int columns, int rows) {
  std::string lines[] = {"The screen needs " + std::to_string(columns) + " x " + std::to_string(rows) + " characters;",
                         "this terminal has " + std::to_string(COLS) + " x " + std::to_string(LINES) + ".",
                         "Make it larger to go on."};
  // 24 rows put the lines on rows 11, 12 and 13; on a single row top is -1, and put() drops what
  // falls outside.
  int top = LINES / 2 - 1;
  for (int i = 0; i < 3; ++i) drawText(top + i, 0, lines[i]);
}

void TerminalScreen::drawScreen(const Display& display, int columns, bool labels) {
  // One number for all three: mode 4, palette 1 and background 2 give 0x412.
  int colours = display.mode() << 8 | display.palette() << 4 | display.background();
  if (colours != shownColours_) whole_ = true;
  shownColours_ = colours;
  auto changed = [&](int row) { return whole_ || display.rowVersion(row) != shownRows_[size_t(row)]; };
  int shownRows = labels ? kBarRow + 1 : Display::kCellRows;
  int left = (COLS - columns) / 2, top = (LINES - shownRows) / 2;
  int cellRows = labels ? kBarRow : Display::kCellRows;
  shown_.left = left;
  shown_.top = top;
  shown_.columns = columns;
  if (!labels) shown_ = {left, top, columns, cellRows, -1, {}};
  for (int row = 0; row < cellRows; ++row)
    if (changed(row))
      for (int column = 0; column < columns; ++column) drawCell(display, column, row, left, top);
  // With labels, rows 21-24 that hold no icon bar (the start-up picture)
  // show their first row. The labels may reach beyond the screen's columns.
  if (labels && (changed(21) || changed(22) || changed(23) || changed(24))) {
    // Blanked first so that old labels leave no remains. This is why the picture below is drawn
    // with `always`: a cell with unchanged memory would be skipped and stay blank.
    output_.clearRow(top + kBarRow, 0);
    std::optional<IconBarReading> bar;
    if (icons_) bar = readIconBar(display, icons_);
    shown_ = {left, top, columns, bar ? kBarRow : kBarRow + 1, -1, {}};
    if (bar)
      drawLabels(display, *bar, top + kBarRow);
    else
      for (int column = 0; column < columns; ++column) drawCell(display, column, kBarRow, left, top, true);
  }
  // Done last, since changed() compares with these values until then. Rows 22 to 24 are recorded
  // even under labels, or the bar would be read again at each draw.
  for (int row = 0; row < Display::kCellRows; ++row) shownRows_[size_t(row)] = display.rowVersion(row);
}

// Runs after drawScreen, which sets shown_.top: 24 lines with 22 rows shown give top 1, and 24 - 1
// - 22 leaves one row.
void TerminalScreen::drawNotice(int rowsShown) {
  // On the last row, when the centred screen leaves it free (80x24 with the
  // labelled bar does).
  if (LINES - shown_.top - rowsShown < 1 || (!whole_ && notice_ == shownNotice_)) return;
  output_.clearRow(LINES - 1, 0);
  drawText(LINES - 1, 0, notice_);
  shownNotice_ = notice_;
}

void TerminalScreen::draw(const Display& display, bool force) {
  int columns = display.cellColumns();
  bool labels = bar_ == Bar::labels || (bar_ == Bar::automatic && LINES < Display::kCellRows);
  int rows = labels ? kBarRow + 1 : Display::kCellRows;
  bool tooSmall = COLS < columns || LINES < rows;
  // A new size or layout, or the message in place of the screen: drawn
  // anew on a cleared terminal.
  if (force || LINES != output_.rows() || COLS != output_.columns() || tooSmall != tooSmall_ ||
      columns != shownColumns_ || labels != shownLabels_) {
    output_.reset(LINES, COLS);
    whole_ = true;
  }
  // Stored only after the comparison above, which needs the previous draw's values.
  tooSmall_ = tooSmall;
  shownColumns_ = columns;
  shownLabels_ = labels;
  if (!tooSmall) {
    drawScreen(display, columns, labels);
    drawNotice(rows);
  } else {
    // The message depends only on the sizes, so it is written once after a reset.
    if (whole_) drawTooSmall(columns, rows);
    shown_ = {};
  }
  whole_ = false;
  output_.flush(STDOUT_FILENO);
}

void TerminalScreen::release() {
  output_.release(STDOUT_FILENO);
  whole_ = true;
}
