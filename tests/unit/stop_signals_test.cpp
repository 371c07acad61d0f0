// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The stop signals in a process of their own: a signal sent is taken and
// wakes a key wait, an engine that never comes back is rescued after the
// grace time, a run that ended needs no rescue, and a pipe that nobody
// reads only fails the write. No thread is started for any of it.
#include "frontends/host/stop_signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

constexpr std::chrono::milliseconds kGrace{200};

// The exit status of `child` run in a process of its own, which the parent
// sends `signal` once the child said it is ready.
int runChild(const std::function<int(StopSignals&, int ready)>& child, int signal) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    ::close(ready[0]);
    StopSignals stops;
    _exit(child(stops, ready[1]));
  }
  ::close(ready[1]);
  char byte;
  bool told = read(ready[0], &byte, 1) == 1;
  ::close(ready[0]);
  if (told && signal) kill(pid, signal);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

void sayReady(int fd) { [[maybe_unused]] ssize_t n = write(fd, "!", 1); }

int threads() {
  std::string status;
  char buffer[4096];
  int fd = ::open("/proc/self/status", O_RDONLY);
  ssize_t n = fd >= 0 ? read(fd, buffer, sizeof buffer - 1) : 0;
  if (fd >= 0) ::close(fd);
  status.assign(buffer, n > 0 ? size_t(n) : 0);
  size_t at = status.find("Threads:");
  return at == std::string::npos ? -1 : std::atoi(status.c_str() + at + 8);
}

}  // namespace

TEST(StopSignals, ASignalIsTakenAndWakesTheKeyWaitWithNoThread) {
  int status = runChild(
      [](StopSignals& stops, int ready) {
        if (threads() != 1) return 10;
        sayReady(ready);
        pollfd fd{stops.wakeFd(), POLLIN, 0};
        while (poll(&fd, 1, -1) < 0) {
        }
        try {
          stops.stopIfReceived();
        } catch (const HostExit& e) {
          return e.code == 128 + SIGTERM && stops.received() == SIGTERM ? 0 : 11;
        }
        return 12;
      },
      SIGTERM);
  EXPECT_EQ(status, 0);
}

TEST(StopSignals, AnEngineThatNeverComesBackIsRescuedAfterTheGrace) {
  int status = runChild(
      [](StopSignals& stops, int ready) {
        stops.setRescue([](int signal) { _exit(100 + signal); }, kGrace);
        sayReady(ready);
        // Stuck: never back to a key (for long enough to tell a rescue that
        // never comes).
        auto giveUp = std::chrono::steady_clock::now() + 50 * kGrace;
        while (std::chrono::steady_clock::now() < giveUp) {
        }
        return 16;
      },
      SIGHUP);
  EXPECT_EQ(status, 100 + SIGHUP);
}

TEST(StopSignals, ARunThatEndedNeedsNoRescue) {
  int status = runChild(
      [](StopSignals& stops, int ready) {
        stops.setRescue([](int) { _exit(99); }, kGrace);
        sayReady(ready);
        pollfd fd{stops.wakeFd(), POLLIN, 0};
        while (poll(&fd, 1, -1) < 0) {
        }
        stops.ended();
        timespec longer{0, 3 * kGrace.count() * 1'000'000};
        while (nanosleep(&longer, &longer) != 0) {
        }
        return stops.received() == SIGINT ? 0 : 13;
      },
      SIGINT);
  EXPECT_EQ(status, 0);
}

TEST(StopSignals, WritingToAPipeNobodyReadsOnlyFailsTheWrite) {
  int status = runChild(
      [](StopSignals& stops, int ready) {
        int p[2];
        if (pipe(p) != 0) return 14;
        ::close(p[0]);
        bool failed = write(p[1], "x", 1) < 0 && errno == EPIPE;
        sayReady(ready);
        return failed && stops.received() == 0 ? 0 : 15;
      },
      0);
  EXPECT_EQ(status, 0);
}
