// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Child processes for the front-end tests: started with arguments and extra
// environment, waited for with a time limit, measured for CPU time.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class ChildProcess {
 public:
  // Starts argv[0] (looked up on PATH) with the environment plus `extraEnv`
  // ("NAME=value", in place of a variable of that name). Standard output
  // and error go to /dev/null unless `outputFile` is given; `passFd`, when
  // not -1, becomes descriptor 3.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
               const std::string& outputFile = "", int passFd = -1);
  // Ends a child still running (SIGKILL) and reaps it.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool started() const { return pid_ > 0; }
  // The exit status (128 + signal for a killed child) once it has ended
  // within the time; nothing while it still runs.
  std::optional<int> wait(std::chrono::milliseconds limit);
  void signal(int sig) const;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// The user + system CPU time a process has used, in clock ticks.
long cpuTicks(pid_t pid);
bool onPath(const std::string& tool);
// Runs argv to its end and returns its output; exit status in *status.
std::string capture(const std::vector<std::string>& argv, int* status = nullptr,
                    const std::vector<std::string>& extraEnv = {});
std::string shellQuote(const std::string& s);
// Starts argv on an 80x25 pty of its own, as its session's controlling
// terminal (TERM=xterm, and each NAME=VALUE of env set); gives its process
// id, or -1, and the pty's other end in master.
pid_t startOnPty(std::vector<std::string> argv, const std::vector<std::string>& env, int& master);

// Polls `done` until it holds or the limit passes.
template <class F>
bool eventually(F done, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}
