// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Drives the terminal's frame writer against a small model of the terminal
// (xterm's cursor addressing, cursor moves, attributes and clearing): after
// any series of frames the modelled terminal shows exactly the last frame,
// and a frame sends nothing for the cells the terminal already shows.
#include "frontends/terminal/terminal_output.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "convert/cp437.h"

namespace {

// What a terminal shows after the bytes it was sent.
class ModelTerminal {
 public:
  ModelTerminal(int rows, int columns) : rows_(rows), columns_(columns), cells_(size_t(rows) * size_t(columns)) {}

  // False, with a reason, on a sequence the writer should not send (or a
  // character written past the last column).
  bool take(const std::string& bytes, std::string& why) {
    for (size_t i = 0; i < bytes.size();) {
      if (bytes.compare(i, 3, "\033(B") == 0) {
        i += 3;
        continue;
      }
      if (bytes[i] == '\033' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
        size_t end = bytes.find_first_of("HCJm", i + 2);
        if (end == std::string::npos) return fail(why, "unfinished sequence");
        std::vector<int> numbers;
        std::string text = bytes.substr(i + 2, end - i - 2);
        for (size_t p = 0; p <= text.size();) {
          size_t q = text.find(';', p);
          if (q == std::string::npos) q = text.size();
          numbers.push_back(q > p ? std::stoi(text.substr(p, q - p)) : 0);
          p = q + 1;
        }
        if (!apply(bytes[end], numbers)) return fail(why, "sequence " + text + bytes[end]);
        i = end + 1;
        continue;
      }
      std::optional<char32_t> c = nextUtf8(bytes, i);
      if (!c || *c < ' ') return fail(why, "control byte");
      if (row_ < 0 || column_ < 0 || column_ >= columns_) return fail(why, "text where the cursor is not known");
      TerminalCell& cell = cells_[size_t(row_) * size_t(columns_) + size_t(column_)];
      cell = pen_;
      cell.text = utf8(*c);
      ++column_;
    }
    return true;
  }
  const TerminalCell& at(int row, int column) const { return cells_[size_t(row) * size_t(columns_) + size_t(column)]; }
  bool penPlain() const { return pen_ == TerminalCell{}; }

 private:
  static bool fail(std::string& why, const std::string& reason) {
    why = reason;
    return false;
  }
  bool apply(char final, const std::vector<int>& n) {
    switch (final) {
      case 'H':
        row_ = n.size() > 1 ? n[0] - 1 : 0;
        column_ = n.size() > 1 ? n[1] - 1 : 0;
        return row_ < rows_ && column_ < columns_;
      case 'C':
        if (column_ < 0) return false;
        column_ += n[0];
        return column_ < columns_;
      case 'J':
        if (n[0] != 2 || !penPlain()) return false;  // the whole screen, in plain attributes
        for (TerminalCell& cell : cells_) cell = TerminalCell{};
        return true;
      default:  // 'm'
        for (int v : n) {
          if (v == 0)
            pen_ = TerminalCell{};
          else if (v == 1)
            pen_.bold = true;
          else if (v == 7)
            pen_.reverse = true;
          else if (v == 39)
            pen_.foreground = -1;
          else if (v == 49)
            pen_.background = -1;
          else if (v >= 30 && v < 38)
            pen_.foreground = short(v - 30);
          else if (v >= 90 && v < 98)
            pen_.foreground = short(v - 90 + 8);
          else if (v >= 40 && v < 48)
            pen_.background = short(v - 40);
          else
            return false;
        }
        return true;
    }
  }

  int rows_, columns_;
  std::vector<TerminalCell> cells_;
  TerminalCell pen_;
  int row_ = -1, column_ = -1;
};

class TerminalOutputTest : public testing::Test {
 protected:
  void SetUp() override {
    null_ = std::fopen("/dev/null", "r+");
    terminal_ = null_ ? newterm("xterm-256color", null_, null_) : nullptr;
    if (!terminal_) GTEST_SKIP() << "no terminfo entry for xterm-256color";
  }
  void TearDown() override {
    if (terminal_) endwin(), delscreen(terminal_);
    if (null_) std::fclose(null_);
  }
  FILE* null_ = nullptr;
  SCREEN* terminal_ = nullptr;
};

TEST_F(TerminalOutputTest, TheTerminalShowsEachFrameAndOnlyChangesAreSent) {
  const int rows = 6, columns = 12;
  TerminalOutput output;
  output.reset(rows, columns);
  ModelTerminal terminal(rows, columns);
  std::mt19937 random(7);
  const char* texts[] = {" ", "a", "é", "⣿", "═"};
  std::vector<TerminalCell> frame(size_t(rows) * size_t(columns));
  for (int step = 0; step < 300; ++step) {
    // A few cells changed, sometimes a whole row, sometimes nothing.
    int changes = int(random() % 4) == 0 ? 0 : int(random() % 6) + 1;
    for (int k = 0; k < changes; ++k) {
      TerminalCell cell;
      cell.text = texts[random() % 5];
      cell.foreground = short(int(random() % 17) - 1);
      cell.background = short(int(random() % 9) - 1);
      cell.bold = random() % 3 == 0;
      cell.reverse = random() % 3 == 0;
      int row = int(random() % rows), column = int(random() % columns);
      for (int c = column; c < (k == 0 && step % 10 == 0 ? columns : column + 1); ++c) {
        frame[size_t(row * columns + c)] = cell;
        output.put(row, c, cell);
      }
    }
    if (step % 50 == 49) {
      int row = int(random() % rows), column = int(random() % columns);
      output.clearRow(row, column);
      for (int c = column; c < columns; ++c) frame[size_t(row * columns + c)] = TerminalCell{};
    }
    std::string bytes = output.frame(), why;
    ASSERT_TRUE(terminal.take(bytes, why)) << "step " << step << ": " << why << " in " << testing::PrintToString(bytes);
    if (changes == 0 && step > 0 && step % 50 != 49) {
      EXPECT_EQ(bytes, "") << "step " << step;
    }
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        ASSERT_EQ(terminal.at(r, c), frame[size_t(r * columns + c)]) << "step " << step << ", cell " << r << "," << c;
  }
  // Handed over with plain attributes, then drawn whole on a cleared terminal.
  std::string why;
  output.release(fileno(null_));
  ModelTerminal fresh(rows, columns);
  ASSERT_TRUE(fresh.take(output.frame(), why)) << why;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) EXPECT_EQ(fresh.at(r, c), TerminalCell{});
}

// Typing a letter sends the letter and the cursor's cell after it, no more.
TEST_F(TerminalOutputTest, ATypedLetterSendsTwoCells) {
  TerminalOutput output;
  output.reset(25, 80);
  TerminalCell plain{" ", 15, 0, false, false}, cursor{" ", 15, 0, false, true};
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) output.put(r, c, plain);
  output.put(2, 1, cursor);
  output.frame();
  TerminalCell letter = plain;
  letter.text = "x";
  output.put(2, 1, letter);
  output.put(2, 2, cursor);
  EXPECT_EQ(output.frame(), "\033[3;2Hx\033[7m ");
}

}  // namespace
