#include "frontends/host/stop_signals.h"

#include <pthread.h>

namespace {
sigset_t stopSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}
}  // namespace

StopSignals::StopSignals(std::function<void()> wake) : wake_(std::move(wake)) {
  sigset_t set = stopSet();
  pthread_sigmask(SIG_BLOCK, &set, &previousMask_);
  watcher_ = std::thread([this] { watch(); });
}

StopSignals::~StopSignals() {
  closing_ = true;
  pthread_kill(watcher_.native_handle(), SIGHUP);
  watcher_.join();
  pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

void StopSignals::watch() {
  sigset_t set = stopSet();
  for (;;) {
    int signal = 0;
    if (sigwait(&set, &signal) != 0) continue;
    if (closing_) return;
    // The first signal decides; later ones only wake again.
    int none = 0;
    received_.compare_exchange_strong(none, signal);
    wake_();
  }
}

void StopSignals::stopIfReceived() const {
  if (int signal = received_) throw HostExit{ExitReason::signal, 128 + signal};
}
