// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "screen/beep.h"

#include "app/no_host.h"

// A square wave of 128 periods made by toggling the speaker data bit with
// the timer gate off; pitch and length come from the busy loop's speed.
void beep(Context& c) {
  uint8_t saved = c.m.speaker.readPort();
  for (int i = 0; i < 128; ++i) {
    c.m.speaker.writePort(uint8_t(saved & ~3));
    c.m.delay.busyWait(BusyLoop::beepHalfPeriod, 72);
    c.m.speaker.writePort(uint8_t((saved & ~3) | 2));
    c.m.delay.busyWait(BusyLoop::beepHalfPeriod, 72);
  }
  c.m.speaker.writePort(saved);
}
