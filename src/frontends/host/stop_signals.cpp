// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <iterator>

namespace {

constexpr int kStopSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGUSR1,   SIGUSR2,
                                SIGPIPE, SIGALRM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};

// The grace timer's own signal, one no other part of the program uses.
int graceSignal() { return SIGRTMIN; }

// The state the handlers share with the program: lock-free atomics only.
std::atomic<int> stopSignal{0};
std::atomic<int> wakeWriteFd{-1};
std::atomic<bool> rescueArmed{false}, runEnded{false};
std::atomic<void (*)(int)> rescueOf{nullptr};
std::atomic<long long> graceNs{0};
std::atomic<timer_t*> graceTimer{nullptr};

// Sent by this very process: the kernel's answer to one of its writes.
bool selfRaised(const siginfo_t* info) { return info && info->si_code == SI_USER && info->si_pid == ::getpid(); }

void wake() {
  int fd = wakeWriteFd;
  if (fd >= 0 && ::write(fd, "!", 1) < 0) {
    // Full: it is readable already.
  }
}

// From the first stop signal on, once the rescue is set.
void startGrace() {
  timer_t* timer = graceTimer;
  if (!timer || !rescueArmed || runEnded) return;
  long long ns = graceNs;
  itimerspec grace{{0, 0}, {time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)}};
  timer_settime(*timer, 0, &grace, nullptr);
}

static_assert(std::size(kStopSignals) == StopSignals::kSignals);

sigset_t stopSet() {
  sigset_t s;
  sigemptyset(&s);
  for (int signal : kStopSignals) sigaddset(&s, signal);
  return s;
}

}  // namespace

void StopSignals::onStop(int signal, siginfo_t* info, void*) {
  if (selfRaised(info)) return;
  int saved = errno;
  // The first signal decides; later ones only wake again.
  int none = 0;
  bool first = stopSignal.compare_exchange_strong(none, signal);
  wake();
  if (first) startGrace();
  errno = saved;
}

void StopSignals::onGraceOver(int, siginfo_t*, void*) {
  if (runEnded) return;
  if (auto rescue = rescueOf.load()) rescue(stopSignal);
}

StopSignals::StopSignals() {
  // Until the handlers are in place, a stop signal waits.
  sigset_t s = stopSet();
  pthread_sigmask(SIG_BLOCK, &s, &previousMask_);
  stopSignal = 0;
  runEnded = false;
  rescueArmed = false;
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) == 0) wakeWriteFd = wake_[1];
  struct sigaction action {};
  action.sa_sigaction = onStop;
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  sigfillset(&action.sa_mask);
  for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &action, &previous_[i]);
  action.sa_sigaction = onGraceOver;
  sigaction(graceSignal(), &action, &previousGrace_);
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = graceSignal();
  hasTimer_ = timer_create(CLOCK_MONOTONIC, &event, &graceTimer_) == 0;
  if (hasTimer_) graceTimer = &graceTimer_;
  // Taken even when the process was started with them blocked.
  sigaddset(&s, graceSignal());
  pthread_sigmask(SIG_UNBLOCK, &s, nullptr);
}

StopSignals::~StopSignals() {
  ended();
  sigset_t s = stopSet();
  sigaddset(&s, graceSignal());
  pthread_sigmask(SIG_BLOCK, &s, nullptr);
  graceTimer = nullptr;
  if (hasTimer_) timer_delete(graceTimer_);
  wakeWriteFd = -1;
  for (size_t i = 0; i < std::size(kStopSignals); ++i) sigaction(kStopSignals[i], &previous_[i], nullptr);
  sigaction(graceSignal(), &previousGrace_, nullptr);
  // Signals that came meanwhile are taken here rather than delivered.
  timespec now{0, 0};
  while (sigtimedwait(&s, nullptr, &now) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
  for (int fd : wake_)
    if (fd >= 0) ::close(fd);
}

void StopSignals::setRescue(void (*rescue)(int), std::chrono::milliseconds grace) {
  rescueOf = rescue;
  graceNs = std::chrono::nanoseconds(grace).count();
  rescueArmed = true;
  // A signal that came before the rescue was set starts its grace now.
  if (stopSignal != 0) startGrace();
}

void StopSignals::ended() {
  runEnded = true;
  if (hasTimer_) {
    itimerspec off{};
    timer_settime(graceTimer_, 0, &off, nullptr);
  }
}

int StopSignals::received() const { return stopSignal; }

void StopSignals::stopIfReceived() const {
  if (int signal = stopSignal) throw HostExit{ExitReason::signal, 128 + signal};
}
