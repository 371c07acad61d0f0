// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The pointer layer: a click, a drag or a turn of the wheel becomes the
// keys a user would press for it, so that the program sees only keys and
// behaves exactly as with them. The keys are chosen from what the program
// waits for a key in (ui/key_wait.h), its own state (the cursor, the menu's
// marker, the level's entries) and what its screen shows (the icons, the
// answer's letters); a click that means nothing there gives none. The hit
// areas of each wait are one table, in pointer_hit_areas.cpp.
#pragma once

#include <optional>
#include <vector>

#include "app/context.h"
#include "frontends/host/cell_reading.h"
#include "frontends/host/pointer_event.h"
#include "platform/keyboard.h"

class PointerKeys {
 public:
  // glyphs: the table the screen's cells are read against.
  PointerKeys(Machine& machine, const Edition& edition, const uint8_t* glyphs) : c_(machine, edition), cells_(glyphs) {}
  // Read at the moment the program waits for its next key.
  std::vector<Keystroke> keysFor(const PointerEvent& event) const;

 private:
  // Only read: the program's own context, seen from the host (the level
  // view's accessors take it as it is).
  mutable Context c_;
  CellReader cells_;
};

// A front-end's pointer: no keys while it is off (--pointer=off) or before
// the machine is there.
class Pointer {
 public:
  explicit Pointer(bool on) : on_(on) {}
  bool on() const { return on_; }
  void attach(Machine& machine, const Edition* edition, const uint8_t* glyphs) {
    if (on_ && edition) keys_.emplace(machine, *edition, glyphs);
  }
  std::vector<Keystroke> keysFor(const PointerEvent& event) const {
    return keys_ ? keys_->keysFor(event) : std::vector<Keystroke>{};
  }

 private:
  bool on_;
  std::optional<PointerKeys> keys_;
};
