// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/terminal/crash_restore.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "frontends/host/crash_rescue.h"

namespace {

// Everything the rescue needs is copied into these statics beforehand, so that restoreTerminal has
// nothing to allocate; it is registered only once they are filled.
termios saved;
char reset[512];
size_t resetLength = 0;

void restoreTerminal() {
  [[maybe_unused]] ssize_t written = write(STDOUT_FILENO, reset, resetLength);
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

}  // namespace

void armCrashRestore(const termios& original, const std::string& resetSequence) {
  saved = original;
  // A sequence longer than the buffer is cut: of 600 bytes the first 512 are kept.
  resetLength = std::min(resetSequence.size(), sizeof reset);
  std::memcpy(reset, resetSequence.data(), resetLength);
  setTerminalRestore(restoreTerminal);
}

void disarmCrashRestore() { setTerminalRestore(nullptr); }
