// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The PC speaker behind port 61h. Bit 1 is the speaker data line; the
// engine beeps by toggling it. Every 128 rising edges make one beep, which
// is counted and handed to the front-end's tone, when it has one.
#pragma once

#include <cstdint>
#include <functional>

class Speaker {
 public:
  uint8_t readPort() const { return port_; }
  void writePort(uint8_t v) {
    if ((v & 2) && !(port_ & 2) && ++edges_ % 128 == 0) {
      ++beeps_;
      if (onBeep) onBeep();
    }
    port_ = v;
  }
  uint32_t beeps() const { return beeps_; }

  std::function<void()> onBeep;

 private:
  uint8_t port_ = 0x30;
  uint32_t edges_ = 0;
  uint32_t beeps_ = 0;
};
