// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// What every engine routine works on: the machine, the edition, the data
// space and the settings record in it.
#pragma once

#include "app/edition.h"
#include "app/settings.h"
#include "platform/machine.h"

// The line starts: entries 0 to 1000, then the end mark (entry 1001).
class LineTable {
 public:
  static constexpr int kEntries = 1001;
  static constexpr int kEndMark = 1001;
  LineTable(DataSpace& d, Pos at) : d_(d), at_(at) {}
  Pos at() const { return at_; }
  Pos entry(int i) const { return d_.word(at_ + 2u * uint32_t(i)); }
  void setEntry(int i, Pos v) { d_.setWord(at_ + 2u * uint32_t(i), v); }

 private:
  DataSpace& d_;
  Pos at_;
};

struct Context {
  Context(Machine& machine, const Edition& e)
      : m(machine),
        ed(e),
        d(machine.data),
        mem(e.memory),
        s(machine.data, *e.layout, e.memory.settings),
        lines(machine.data, e.memory.lineTable) {}
  Context(const Context&) = delete;

  Machine& m;
  const Edition& ed;
  DataSpace& d;
  const MemoryLayout& mem;
  Settings s;
  LineTable lines;

  TextBufferRef doc() const { return s.document(); }
};
