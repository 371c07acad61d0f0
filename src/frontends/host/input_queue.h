// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// What the user typed and did with the pointer, in the order it came. A
// pointer event becomes keys only when it reaches the front, that is when
// the program waits for a key with everything before it taken: its keys are
// chosen from the screen the program shows then, and what came after it
// waits behind them.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "frontends/host/pointer_event.h"
#include "platform/keyboard.h"

class InputQueue {
 public:
  using KeysFor = std::function<std::vector<Keystroke>(const PointerEvent&)>;
  void push(Keystroke key) { items_.emplace_back(key); }
  void push(const std::deque<Keystroke>& keys) { items_.insert(items_.end(), keys.begin(), keys.end()); }
  // A drag that still waits gives way to a later one behind it: only
  // where the pointer went matters.
  void push(const PointerEvent& event);
  bool empty() const { return items_.empty(); }
  // The next key, after the pointer events in front of it have become
  // their keys; nothing when none is left.
  std::optional<Keystroke> next(const KeysFor& keysFor);

 private:
  std::deque<std::variant<Keystroke, PointerEvent>> items_;
};
