// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Busy-wait loops of the programs, mapped to host time. Each loop the
// engine runs is named, so that the host can give it the duration it had on
// the original machine; headless runs make them all instant.
#pragma once

#include <cstdint>
#include <functional>

enum class BusyLoop { startPause, diskErrorPause, beepHalfPeriod };

class Delay {
 public:
  void busyWait(BusyLoop loop, uint32_t count) {
    if (onWait) onWait(loop, count);
  }
  // Set by real-time front-ends; empty in headless runs.
  std::function<void(BusyLoop, uint32_t)> onWait;
};
