#include "frontends/host/stop_signals.h"

#include <pthread.h>

#include <ctime>

namespace {
constexpr int kStopSignals[] = {SIGHUP, SIGINT,  SIGQUIT, SIGTERM, SIGUSR1,   SIGUSR2,
                                SIGPIPE, SIGALRM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};
}  // namespace

sigset_t StopSignals::set() {
  sigset_t s;
  sigemptyset(&s);
  for (int signal : kStopSignals) sigaddset(&s, signal);
  return s;
}

StopSignals::StopSignals() {
  sigset_t s = set();
  pthread_sigmask(SIG_BLOCK, &s, &previousMask_);
  watcher_ = std::thread([this] { watch(); });
  // The grace time runs on a thread of its own, so that the watcher goes
  // on taking signals meanwhile.
  rescuer_ = std::thread([this] {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return closing_ || (received_ && rescue_); });
    if (closing_) return;
    if (changed_.wait_for(lock, grace_, [this] { return closing_ || ended_; })) return;
    auto rescue = rescue_;
    lock.unlock();
    rescue(received_);
  });
}

StopSignals::~StopSignals() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  rescuer_.join();
  pthread_kill(watcher_.native_handle(), SIGHUP);
  watcher_.join();
  // Signals still pending for the process or for this thread (a SIGPIPE of
  // a write to a closed pipe) are taken here rather than delivered.
  sigset_t s = set();
  timespec now{0, 0};
  while (sigtimedwait(&s, nullptr, &now) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

void StopSignals::setWake(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

void StopSignals::setRescue(std::function<void(int)> rescue, std::chrono::milliseconds grace) {
  {
    std::lock_guard lock(mutex_);
    rescue_ = std::move(rescue);
    grace_ = grace;
  }
  changed_.notify_all();
}

void StopSignals::ended() {
  {
    std::lock_guard lock(mutex_);
    ended_ = true;
  }
  changed_.notify_all();
}

void StopSignals::watch() {
  sigset_t s = set();
  for (;;) {
    int signal = 0;
    if (sigwait(&s, &signal) != 0) continue;
    {
      // The wake-up is called under the lock, so that a front-end that
      // clears it knows it will not be called any more.
      std::lock_guard lock(mutex_);
      if (closing_) return;
      // The first signal decides; later ones only wake again.
      int none = 0;
      received_.compare_exchange_strong(none, signal);
      if (wake_) wake_();
    }
    changed_.notify_all();
  }
}

void StopSignals::stopIfReceived() const {
  if (int signal = received_) throw HostExit{ExitReason::signal, 128 + signal};
}
