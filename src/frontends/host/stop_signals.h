// SIGINT, SIGTERM and SIGHUP ask the program to stop. While a StopSignals
// exists they are blocked in every thread and taken by one watcher thread,
// which notes the signal and calls the front-end's wake-up, so that a key
// wait blocked in the window system or on the terminal returns and the run
// ends through HostExit. Create it before any other thread starts.
#pragma once

#include <signal.h>

#include <atomic>
#include <functional>
#include <thread>

#include "platform/host_exit.h"

class StopSignals {
 public:
  explicit StopSignals(std::function<void()> wake);
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that arrived, or 0.
  int received() const { return received_; }
  // Throws the host exit of a signal that arrived.
  void stopIfReceived() const;

 private:
  void watch();

  std::function<void()> wake_;
  sigset_t previousMask_;
  std::atomic<int> received_{0};
  std::atomic<bool> closing_{false};
  std::thread watcher_;
};
