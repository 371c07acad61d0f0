// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/input_queue.h"

// Keeps keys and pointer events in one order and turns the events into keys as they are taken.
// Only the last item is compared with a new drag, so a key or a click between two drags keeps
// both.
void InputQueue::push(const PointerEvent& event) {
  auto* last = items_.empty() ? nullptr : std::get_if<PointerEvent>(&items_.back());
  if (last && last->kind == PointerEvent::Kind::drag && event.kind == PointerEvent::Kind::drag)
    *last = event;
  else
    items_.emplace_back(event);
}

std::optional<Keystroke> InputQueue::next(const KeysFor& keysFor) {
  while (!items_.empty()) {
    auto item = items_.front();
    items_.pop_front();
    if (auto* key = std::get_if<Keystroke>(&item)) return *key;
    std::vector<Keystroke> keys = keysFor(std::get<PointerEvent>(item));
    // The keys go in front, in their own order; an event that gives none just lets the loop reach
    // the next item.
    items_.insert(items_.begin(), keys.begin(), keys.end());
  }
  return std::nullopt;
}
