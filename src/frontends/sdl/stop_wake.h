// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// SDL's wait for events watches no file descriptor of ours: while a window
// runs, one thread waits on the stop signals' descriptor and posts an SDL
// event when a stop signal has arrived, so that the window's key wait
// returns and the run ends.
#pragma once

#include <cstdint>
#include <thread>

class StopWake {
 public:
  // Posts an event of type `event` once `stopFd` is readable.
  StopWake(int stopFd, uint32_t event);
  ~StopWake();
  StopWake(const StopWake&) = delete;
  StopWake& operator=(const StopWake&) = delete;

 private:
  int quit_[2] = {-1, -1};
  std::thread waiter_;
};
