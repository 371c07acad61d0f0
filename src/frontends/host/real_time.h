// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The host time that the programs' busy loops took on the original machine,
// for the front-ends that run in real time. Headless runs skip them.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/delay.h"

std::chrono::milliseconds busyLoopDuration(BusyLoop loop, uint32_t count);

// The warning beep as a real-time front-end plays it: one tone for the whole
// beep, instead of waiting out each of its half periods.
constexpr int kBeepHz = 1280;                          // 128 periods ...
constexpr std::chrono::milliseconds kBeepLength{100};  // ... in a tenth of a second
