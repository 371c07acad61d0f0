// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/real_time.h"

std::chrono::milliseconds busyLoopDuration(BusyLoop loop, uint32_t count) {
  uint64_t n = count;
  switch (loop) {
    case BusyLoop::startPause:  // 65 535 steps: about a second and a half
      return std::chrono::milliseconds(n * 1500 / 65535);
    case BusyLoop::diskErrorPause:  // 40 x 65 535 steps: about a second and a half
      return std::chrono::milliseconds(n * 1500 / (40 * 65535));
    case BusyLoop::beepHalfPeriod:  // the front-end plays the beep as one tone
      return std::chrono::milliseconds(0);
  }
  return std::chrono::milliseconds(0);
}
