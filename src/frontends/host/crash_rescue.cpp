#include "frontends/host/crash_rescue.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "frontends/host/recovery.h"

namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kSignalCount = sizeof kCrashSignals / sizeof kCrashSignals[0];
constexpr int kMostRecoveryFiles = 1000;

std::atomic<bool> textClaimed{false};
std::atomic<void (*)()> terminalRestore{nullptr};

// Everything the rescue needs, prepared beforehand.
struct Prepared {
  const DataSpace* data = nullptr;
  TextPlace place{};
  char folder[4096];  // drive A's folder with a final '/'
  size_t folderLength = 0;
  char program[64];
  size_t programLength = 0;
};
Prepared prepared;
std::atomic<bool> armed{false};
struct sigaction previous[kSignalCount];
// Room to run the handler on when the stack itself overflowed.
alignas(16) char alternateStack[64 * 1024];

void say(const char* text, size_t length) {
  while (length > 0) {
    ssize_t n = ::write(STDERR_FILENO, text, length);
    if (n <= 0) return;
    text += n;
    length -= size_t(n);
  }
}
void say(const char* text) { say(text, std::strlen(text)); }

// "RECUP.TXT", "RECUP1.TXT"... written after `out`; returns the end.
char* recoveryName(char* out, int n) {
  std::memcpy(out, "RECUP", 5);
  out += 5;
  if (n > 0) {
    char digits[8];
    int k = 0;
    for (; n > 0 && k < 8; n /= 10) digits[k++] = char('0' + n % 10);
    while (k) *out++ = digits[--k];
  }
  std::memcpy(out, ".TXT", 5);
  return out + 4;
}

bool writeAll(int fd, const uint8_t* bytes, uint32_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= uint32_t(n);
  }
  return ::fsync(fd) == 0;
}

void keepText() {
  if (!armed) return;
  Pos from = 0;
  uint32_t size = 0;
  if (!mainTextBytes(*prepared.data, prepared.place, from, size)) return;
  const uint8_t* bytes = prepared.data->view(from, size);
  if (!bytes || !claimTextKeeping()) return;
  char path[sizeof prepared.folder + 16];
  std::memcpy(path, prepared.folder, prepared.folderLength);
  say(prepared.program, prepared.programLength);
  for (int n = 0; n < kMostRecoveryFiles; ++n) {
    char* name = path + prepared.folderLength;
    *recoveryName(name, n) = 0;
    int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd >= 0) {
      bool written = writeAll(fd, bytes, size);
      written = ::close(fd) == 0 && written;
      if (written) {
        say(": the text was kept in ");
        say(name);
        say(" on drive A (");
        say(path);
        say(")\n");
        return;
      }
      ::unlink(path);
    }
    break;
  }
  say(": the text could not be kept\n");
}

void onCrash(int signal) {
  rescue();
  // The handler was reset to the default on entry: the signal now kills.
  raise(signal);
}

}  // namespace

bool claimTextKeeping() { return !armed || !textClaimed.exchange(true); }

void setTerminalRestore(void (*restore)()) { terminalRestore = restore; }

void rescue() {
  if (auto restore = terminalRestore.exchange(nullptr)) restore();
  keepText();
}

void armRescue(const DataSpace& data, const TextPlace& place, const std::filesystem::path& driveA,
               const std::string& programName) {
  std::string folder = driveA.string() + "/";
  prepared.data = &data;
  prepared.place = place;
  prepared.folderLength = std::min(folder.size(), sizeof prepared.folder - 1);
  std::memcpy(prepared.folder, folder.data(), prepared.folderLength);
  prepared.programLength = std::min(programName.size(), sizeof prepared.program);
  std::memcpy(prepared.program, programName.data(), prepared.programLength);
  armed = folder.size() < sizeof prepared.folder;
  textClaimed = false;

  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = onCrash;
  action.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < kSignalCount; ++i) sigaction(kCrashSignals[i], &action, &previous[i]);
}

void disarmRescue() {
  for (int i = 0; i < kSignalCount; ++i) sigaction(kCrashSignals[i], &previous[i], nullptr);
  armed = false;
}
