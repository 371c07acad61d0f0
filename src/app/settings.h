// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Named access to the settings record in the data space, through the
// edition's layout, and the small records it holds.
#pragma once

#include "app/settings_layout.h"
#include "platform/data_space.h"

struct Edition;

// A TextBuffer: seven words {title, start, limit, end, cursor, pageWidth,
// pageLength} at a position of the data space.
class TextBufferRef {
 public:
  TextBufferRef(DataSpace& d, Pos at) : d_(d), at_(at) {}
  Pos at() const { return at_; }
  Pos title() const { return d_.word(at_); }
  Pos start() const { return d_.word(at_ + 2); }
  Pos limit() const { return d_.word(at_ + 4); }
  Pos end() const { return d_.word(at_ + 6); }
  Pos cursor() const { return d_.word(at_ + 8); }
  uint16_t pageWidth() const { return d_.word(at_ + 10); }
  uint16_t pageLength() const { return d_.word(at_ + 12); }
  void setTitle(Pos v) { d_.setWord(at_, v); }
  void setStart(Pos v) { d_.setWord(at_ + 2, v); }
  void setLimit(Pos v) { d_.setWord(at_ + 4, v); }
  void setEnd(Pos v) { d_.setWord(at_ + 6, v); }
  void setCursor(Pos v) { d_.setWord(at_ + 8, v); }
  void setPageWidth(uint16_t v) { d_.setWord(at_ + 10, v); }
  void setPageLength(uint16_t v) { d_.setWord(at_ + 12, v); }

 private:
  DataSpace& d_;
  Pos at_;
};

// A ScreenWindow: four signed words {column, row, width, height}.
class WindowRef {
 public:
  WindowRef(DataSpace& d, Pos at) : d_(d), at_(at) {}
  int16_t column() const { return int16_t(d_.word(at_)); }
  int16_t row() const { return int16_t(d_.word(at_ + 2)); }
  int16_t width() const { return int16_t(d_.word(at_ + 4)); }
  int16_t height() const { return int16_t(d_.word(at_ + 6)); }
  void set(int16_t column, int16_t row, int16_t width, int16_t height) {
    d_.setWord(at_, uint16_t(column));
    d_.setWord(at_ + 2, uint16_t(row));
    d_.setWord(at_ + 4, uint16_t(width));
    d_.setWord(at_ + 6, uint16_t(height));
  }
  void setColumn(int16_t v) { d_.setWord(at_, uint16_t(v)); }
  void setRow(int16_t v) { d_.setWord(at_ + 2, uint16_t(v)); }
  void setWidth(int16_t v) { d_.setWord(at_ + 4, uint16_t(v)); }
  void setHeight(int16_t v) { d_.setWord(at_ + 6, uint16_t(v)); }

 private:
  DataSpace& d_;
  Pos at_;
};

class Settings {
 public:
  Settings(DataSpace& d, const SettingsLayout& layout, Pos base) : d_(d), layout_(layout), base_(base) {}

  Pos base() const { return base_; }
  DataSpace& data() const { return d_; }
  uint16_t recordSize() const { return layout_.recordSize; }
  bool has(Field f) const { return layout_.offset[int(f)] != SettingsLayout::kAbsent; }
  Pos pos(Field f) const { return Pos(base_ + layout_.offset[int(f)]); }
  uint16_t size(Field f) const { return layout_.size[int(f)]; }

  uint16_t word(Field f) const { return d_.word(pos(f)); }
  void setWord(Field f, uint16_t v) { d_.setWord(pos(f), v); }
  uint8_t byte(Field f) const { return d_.byte(pos(f)); }
  void setByte(Field f, uint8_t v) { d_.setByte(pos(f), v); }
  bool flag(Field f) const { return size(f) == 1 ? byte(f) != 0 : word(f) != 0; }

  TextBufferRef document() const { return {d_, pos(Field::document)}; }
  TextBufferRef savedDocument() const { return {d_, pos(Field::savedDocument)}; }
  WindowRef textWindow() const { return {d_, pos(Field::textWindow)}; }
  WindowRef popupWindow() const { return {d_, pos(Field::popupWindow)}; }

  // Writes every built-in value of the edition over the record.
  void writeBuiltIns(const Edition& edition);
  // Puts every field whose source is "working" back in its built-in state,
  // whatever a settings file held there: such state (browse-only, outline
  // active, selection, open warning...) must never survive into a new run.
  void resetWorkingFields(const Edition& edition);
  // Puts a NUL at the last byte of every text field whose text lacks one,
  // so that no text read from a file runs past its reserved size.
  void terminateTexts();
  // Stores a NUL-terminated text in a field, cut to fit its size.
  void setText(Field f, const char* text);

 private:
  void writeValues(const Edition& edition, bool (*wanted)(Field));

  DataSpace& d_;
  const SettingsLayout& layout_;
  Pos base_;
};
