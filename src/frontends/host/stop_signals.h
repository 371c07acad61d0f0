// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The signals that end a process by default (HUP, INT, QUIT, TERM, USR1,
// USR2, PIPE, ALRM, XCPU, XFSZ, VTALRM, PROF) ask the program to stop.
// While a StopSignals exists, a handler notes the first one and makes a
// file descriptor readable, which the front-ends' key waits watch with
// their other input, so that the wait returns and the run ends through
// HostExit, keeping the text. None of them can end the process by its
// default action meanwhile; those still pending at the end are taken, not
// delivered. A PIPE or XFSZ that the process raises itself, by writing to a
// pipe nobody reads or past its file size limit, stops nothing: that write
// fails. It starts no thread, and one exists at a time.
//
// An engine that does not come back to a key or a pause within the grace
// time after a stop signal is taken to be stuck: a timer started by the
// first signal then runs the rescue, which keeps what it can and ends the
// process.
#pragma once

#include <signal.h>
#include <time.h>

#include <chrono>

#include "platform/host_exit.h"

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  static constexpr int kSignals = 12;

  // Readable once a stop signal has arrived, and from then on.
  int wakeFd() const { return wake_[0]; }
  // Run from a signal handler: async-signal-safe, and it does not return.
  void setRescue(void (*rescue)(int signal), std::chrono::milliseconds grace);
  // The run has reached its end: no rescue is needed any more.
  void ended();

  // The signal that arrived, or 0.
  int received() const;
  // Throws the host exit of a signal that arrived.
  void stopIfReceived() const;

 private:
  static void onStop(int signal, siginfo_t* info, void*);
  static void onGraceOver(int, siginfo_t*, void*);

  int wake_[2] = {-1, -1};
  timer_t graceTimer_{};
  bool hasTimer_ = false;
  struct sigaction previous_[kSignals];
  struct sigaction previousGrace_;
  sigset_t previousMask_;
};
