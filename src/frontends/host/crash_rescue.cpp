// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/crash_rescue.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "frontends/host/recovery.h"

namespace {

// Saves the main text when the run dies. armRescue stores what will be needed in static storage
// and installs onCrash; rescue then restores the terminal, and keepText decides whether there is
// text to keep, claims it, writes it and reports on standard error. The claim is an atomic flag
// shared with the normal end.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kSignalCount = sizeof kCrashSignals / sizeof kCrashSignals[0];

std::atomic<bool> textClaimed{false};
std::atomic<void (*)()> terminalRestore{nullptr};

// Everything the rescue needs, prepared beforehand.
struct Prepared {
  const DataSpace* data = nullptr;
  const KnownContents* known = nullptr;
  TextPlace place{};
  KeptTextPlaces places;
  char program[64];
};
Prepared prepared;
std::atomic<bool> armed{false};
// Set by the program's thread, read by the rescue on any thread.
std::array<std::atomic<bool>, kMostRecoveryNames> takenOnDriveA;
struct sigaction previous[kSignalCount];
// Room to run the handler on when the stack itself overflowed.
alignas(16) char alternateStack[64 * 1024];

void say(const char* text, size_t length) {
  // write may take only part of the text, so the rest is sent again; an error ends the attempt
  // quietly.
  while (length > 0) {
    ssize_t n = ::write(STDERR_FILENO, text, length);
    if (n <= 0) return;
    text += n;
    length -= size_t(n);
  }
}

void keepText() {
  if (!armed) return;
  Pos from = 0;
  uint32_t size = 0;
  // The claim comes last in the test, so finding nothing to keep does not use it up.
  if (!textToKeep(*prepared.data, prepared.place, *prepared.known, from, size) || !claimTextKeeping()) return;
  bool taken[kMostRecoveryNames];
  for (int n = 0; n < kMostRecoveryNames; ++n) taken[n] = takenOnDriveA[size_t(n)];
  KeptTextFile kept = writeKeptText(prepared.places, prepared.data->view(from, size), size, taken);
  char line[sizeof kept.path * 2 + 256];
  // One byte is held back for the line feed added below.
  size_t length = keptTextReport(kept, prepared.program, line, sizeof line - 1);
  line[length++] = '\n';
  say(line, length);
}

void onCrash(int signal) {
  rescue();
  // The handler was reset to the default on entry: the signal now kills.
  raise(signal);
}

}  // namespace

// exchange gives the old value: false for the first caller, true for later ones. While unarmed,
// each caller gets true and the flag is not touched.
bool claimTextKeeping() { return !armed || !textClaimed.exchange(true); }

void setTerminalRestore(void (*restore)()) { terminalRestore = restore; }

void rescue() {
  // Taking the pointer out as it is read makes the restore run once, even if rescue is entered
  // again. It goes first so that the report lands on a restored terminal.
  if (auto restore = terminalRestore.exchange(nullptr)) restore();
  keepText();
}

void armRescue(const DataSpace& data, const KnownContents& known, const TextPlace& place, const KeptTextPlaces& places,
               const std::string& programName) {
  prepared.data = &data;
  prepared.known = &known;
  prepared.place = place;
  prepared.places = places;
  size_t length = std::min(programName.size(), sizeof prepared.program - 1);
  std::memcpy(prepared.program, programName.data(), length);
  prepared.program[length] = 0;
  // Set after prepared is filled, since keepText reads it as soon as this is true.
  armed = true;
  textClaimed = false;

  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  // An alternate stack belongs to the calling thread alone.
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = onCrash;
  // SA_NODEFER leaves the signal unblocked inside the handler, so the raise in onCrash acts at
  // once.
  action.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < kSignalCount; ++i) sigaction(kCrashSignals[i], &action, &previous[i]);
}

void noteRecoveryNamesTaken(const std::array<bool, kMostRecoveryNames>& taken) {
  for (int n = 0; n < kMostRecoveryNames; ++n) takenOnDriveA[size_t(n)] = taken[size_t(n)];
}

void disarmRescue() {
  // The handlers go back first, so a crash up to that point still finds the rescue armed.
  for (int i = 0; i < kSignalCount; ++i) sigaction(kCrashSignals[i], &previous[i], nullptr);
  armed = false;
}
