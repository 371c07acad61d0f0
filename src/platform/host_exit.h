// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The one exception of the system: the host unwinds the engine with it when
// the program must stop (program exit, script exhausted, window closed,
// display lost, signal). Caught in the program's main.
#pragma once

enum class ExitReason { programExit, scriptEnd, windowClosed, displayLost, signal };

struct HostExit {
  ExitReason reason;
  int code;
};
