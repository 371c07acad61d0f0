// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A TreeNode: three words {text, children, count} at a position of the data
// space. In a loaded image `text` and `children` are positions (0 for none);
// in a file they are offsets from the image's start.
#pragma once

#include "platform/data_space.h"

constexpr uint16_t kNodeSize = 6;

class TreeNodeRef {
 public:
  TreeNodeRef(DataSpace& d, Pos at) : d_(d), at_(at) {}
  Pos at() const { return at_; }
  Pos text() const { return d_.word(at_); }
  Pos children() const { return d_.word(at_ + 2u); }
  uint16_t count() const { return d_.word(at_ + 4u); }
  void setText(Pos v) { d_.setWord(at_, v); }
  void setChildren(Pos v) { d_.setWord(at_ + 2u, v); }
  void setCount(uint16_t v) { d_.setWord(at_ + 4u, v); }
  void clear() { d_.fill(at_, kNodeSize, 0); }

 private:
  DataSpace& d_;
  Pos at_;
};
