// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The BIOS keyboard service: wait for a keystroke, giving its character byte
// and scan code. A front-end implements it; while it waits it shows the
// screen and services its window or terminal. When the host must stop the
// program it throws HostExit from here.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/dropped_file.h"

struct Keystroke {
  uint8_t character = 0;
  uint8_t scan = 0;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual Keystroke readKeystroke() = 0;
  // The wait of the editing screen, which a file dropped on the window ends
  // too: nothing is given then, as soon as `dropped` holds a file. Keys
  // typed before the drop come first.
  virtual std::optional<Keystroke> readKeystrokeOrDrop(const DroppedFile& dropped) {
    if (dropped.pending()) return std::nullopt;
    return readKeystroke();
  }
};
