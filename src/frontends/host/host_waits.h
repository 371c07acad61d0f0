// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// How long a front-end waiting for a key may sleep: until the printer's
// loose bytes end their job, or a notice shown to the user expires.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/machine.h"

// How long a notice stays in the window's title or the terminal's status.
constexpr uint64_t kNoticeMs = 5000;

// -1 for as long as it likes. `noticeEndMs` and `nowMs` on one clock.
inline int64_t hostWaitMs(const Machine& machine, uint64_t noticeEndMs, uint64_t nowMs) {
  int64_t wait = machine.printer.idleCloseInMs();
  if (noticeEndMs > nowMs) {
    int64_t notice = int64_t(noticeEndMs - nowMs);
    wait = wait < 0 ? notice : std::min(wait, notice);
  }
  return wait;
}
