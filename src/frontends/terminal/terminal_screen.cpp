#include "frontends/terminal/terminal_screen.h"

#include <curses.h>

#include <string>

#include "frontends/host/framebuffer_image.h"
#include "frontends/terminal/cell_art.h"

namespace {

// The curses colour of a CGA colour (whose order is blue-green-red where
// curses has red-green-blue); the bright half when the terminal has 16.
short curses(uint8_t cga) {
  static const short kBase[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  short base = kBase[cga & 7];
  return COLORS >= 16 && cga >= 8 ? short(base + 8) : base;
}

// The colour of a cell's set pixels: the most frequent non-zero value.
uint8_t cellForeground(const Display& display, int column, int row) {
  int count[4] = {};
  for (int y = 8 * row; y < 8 * row + 8; ++y)
    for (int x = 8 * column; x < 8 * column + 8; ++x) ++count[display.pixel(x, y)];
  uint8_t best = 1;
  for (uint8_t v = 2; v < 4; ++v)
    if (count[v] > count[best]) best = v;
  return best;
}

}  // namespace

namespace {
constexpr int kBarRow = 21;  // the first of the icon bar's rows
}  // namespace

TerminalScreen::TerminalScreen(const uint8_t* glyphs, const uint8_t* icons, Bar bar, const TerminalCharset& charset)
    : reader_(glyphs), icons_(icons), bar_(bar), charset_(charset) {}

int TerminalScreen::colourAttributes(uint8_t fg, uint8_t bg) {
  if (!has_colors()) return 0;
  int attributes = COLORS < 16 && fg >= 8 ? A_BOLD : 0;
  int key = fg * 16 + bg;
  auto it = pairs_.find(key);
  if (it == pairs_.end()) {
    if (nextPair_ >= COLOR_PAIRS) return attributes;
    init_pair(nextPair_, curses(fg), curses(uint8_t(bg & 7)));
    it = pairs_.emplace(key, nextPair_++).first;
  }
  return attributes | int(COLOR_PAIR(it->second));
}

void TerminalScreen::drawCell(const Display& display, int column, int row, int left, int top) {
  CellArt art = cellArt(reader_.read(display, column, row));
  uint8_t fg = pixelCgaIndex(display, display.mode() == 4 ? cellForeground(display, column, row) : 1);
  uint8_t bg = pixelCgaIndex(display, 0);
  wchar_t text[2] = {wchar_t(charset_.shown(art.character)), 0};
  cchar_t cell;
  int attributes = colourAttributes(fg, bg) | (art.reverse ? A_REVERSE : 0);
  setcchar(&cell, text, attr_t(attributes & ~A_COLOR), short(PAIR_NUMBER(attributes)), nullptr);
  mvadd_wch(top + row, left + column, &cell);
}

void TerminalScreen::drawLabels(const Display& display, const IconBarReading& bar, int row) {
  std::vector<Label> labels = barLabels(bar);
  std::vector<int> starts = layOutLabels(labels, COLS);
  int attributes = colourAttributes(pixelCgaIndex(display, 1), pixelCgaIndex(display, 0));
  shown_.labelRow = row;
  for (size_t i = 0; i < labels.size(); ++i) {
    shown_.labels.push_back({starts[i], int(labels[i].text.size()), labels[i].slot});
    for (size_t j = 0; j < labels[i].text.size(); ++j) {
      wchar_t text[2] = {wchar_t(charset_.shown(labels[i].text[j])), 0};
      int a = attributes | (labels[i].highlighted ? A_REVERSE : 0);
      cchar_t cell;
      setcchar(&cell, text, attr_t(a & ~A_COLOR), short(PAIR_NUMBER(a)), nullptr);
      mvadd_wch(row, starts[i] + int(j), &cell);
    }
  }
}

void TerminalScreen::drawTooSmall(int columns, int rows) {
  erase();
  std::string lines[] = {"The screen needs " + std::to_string(columns) + " x " + std::to_string(rows) + " characters;",
                         "this terminal has " + std::to_string(COLS) + " x " + std::to_string(LINES) + ".",
                         "Make it larger to go on."};
  int top = LINES / 2 - 1;
  for (int i = 0; i < 3; ++i) mvaddnstr(top + i, 0, lines[i].c_str(), COLS);
  refresh();
}

void TerminalScreen::draw(const Display& display, bool force) {
  int columns = display.cellColumns();
  bool labels = bar_ == Bar::labels || (bar_ == Bar::automatic && LINES < Display::kCellRows);
  int rows = labels ? kBarRow + 1 : Display::kCellRows;
  if (COLS < columns || LINES < rows) {
    if (force || !tooSmall_) drawTooSmall(columns, rows);
    tooSmall_ = true;
    shown_ = {};
    return;
  }
  if (!force && !tooSmall_ && display.version() == shownVersion_ && columns == shownColumns_ && labels == shownLabels_)
    return;
  if (force || tooSmall_ || columns != shownColumns_ || labels != shownLabels_) erase();
  tooSmall_ = false;
  // With labels, rows 21-24 that hold no icon bar (the start-up picture)
  // show their first row.
  std::optional<IconBarReading> bar;
  if (labels && icons_) bar = readIconBar(display, icons_);
  int shownRows = labels ? kBarRow + 1 : Display::kCellRows;
  int cellRows = bar ? kBarRow : shownRows;
  int left = (COLS - columns) / 2, top = (LINES - shownRows) / 2;
  shown_ = {left, top, columns, cellRows, -1, {}};
  if (labels) {
    // The labels may reach beyond the screen's columns.
    move(top + kBarRow, 0);
    clrtoeol();
  }
  for (int row = 0; row < cellRows; ++row)
    for (int column = 0; column < columns; ++column) drawCell(display, column, row, left, top);
  if (bar) drawLabels(display, *bar, top + kBarRow);
  refresh();
  shownVersion_ = display.version();
  shownColumns_ = columns;
  shownLabels_ = labels;
}
