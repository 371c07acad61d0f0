// The signals that end a process by default (HUP, INT, QUIT, TERM, USR1,
// USR2, PIPE, ALRM, XCPU, XFSZ, VTALRM, PROF) ask the program to stop.
// While a StopSignals exists they are blocked in every thread and taken by
// one watcher thread, which notes the first one and calls the front-end's
// wake-up, so that a key wait blocked in the window system or on the
// terminal returns and the run ends through HostExit, keeping the text.
// None of them can end the process by its default action meanwhile; those
// still pending at the end are taken, not delivered. Create it before any
// other thread starts, and keep it until the text is kept and the screen
// put back.
//
// An engine that does not come back to a key or a pause within the grace
// time after a stop signal is taken to be stuck: the watcher then runs the
// rescue, which keeps what it can and ends the process.
#pragma once

#include <signal.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/host_exit.h"

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The set of signals watched.
  static sigset_t set();

  // Called on the watcher thread for each signal that arrives.
  void setWake(std::function<void()> wake);
  void setRescue(std::function<void(int signal)> rescue, std::chrono::milliseconds grace);
  // The run has reached its end: no rescue is needed any more.
  void ended();

  // The signal that arrived, or 0.
  int received() const { return received_; }
  // Throws the host exit of a signal that arrived.
  void stopIfReceived() const;

 private:
  void watch();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> wake_;
  std::function<void(int)> rescue_;
  std::chrono::milliseconds grace_{0};
  bool ended_ = false;
  bool closing_ = false;
  sigset_t previousMask_;
  std::atomic<int> received_{0};
  std::thread watcher_;
  std::thread rescuer_;
};
