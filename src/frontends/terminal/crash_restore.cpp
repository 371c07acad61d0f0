#include "frontends/terminal/crash_restore.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kSignalCount = sizeof kCrashSignals / sizeof kCrashSignals[0];

termios saved;
char reset[512];
size_t resetLength = 0;
struct sigaction previous[kSignalCount];

void restoreTerminal(int signal) {
  [[maybe_unused]] ssize_t written = write(STDOUT_FILENO, reset, resetLength);
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  // The handler was reset to the default on entry: the signal now kills.
  raise(signal);
}

}  // namespace

void armCrashRestore(const termios& original, const std::string& resetSequence) {
  saved = original;
  resetLength = std::min(resetSequence.size(), sizeof reset);
  std::memcpy(reset, resetSequence.data(), resetLength);
  struct sigaction action{};
  action.sa_handler = restoreTerminal;
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < kSignalCount; ++i) sigaction(kCrashSignals[i], &action, &previous[i]);
}

void disarmCrashRestore() {
  for (int i = 0; i < kSignalCount; ++i) sigaction(kCrashSignals[i], &previous[i], nullptr);
}
