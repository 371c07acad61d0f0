// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "processes.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

// Runs child processes for the tests and tells how they ended. The constructor spawns the child,
// wait polls for its end and keeps the status, and that status then tells signal and the
// destructor that the process id is no longer theirs to use. capture builds on this with a
// temporary file for the output, while startOnPty forks by itself and leaves reaping to its
// caller.
extern char** environ;

namespace {
int exitStatus(int raw) { return WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : WEXITSTATUS(raw); }
}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
                           const std::string& outputFile, int passFd) {
  // A variable of extraEnv replaces the one of the same name: a program
  // reads the first it finds.
  auto named = [](const std::string& a, const std::string& b) {
    return a.substr(0, a.find('=')) == b.substr(0, b.find('='));
  };
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::none_of(extraEnv.begin(), extraEnv.end(), [&](const std::string& x) { return named(*e, x); }))
      env.push_back(*e);
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<char*> args, envp;
  // The pointers borrow the strings of argv and env, so env must be complete before they are
  // taken.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  args.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  const char* out = outputFile.empty() ? "/dev/null" : outputFile.c_str();
  posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Descriptor 2 is a copy of 1, so both share one file offset and neither overwrites the other's
  // output.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  if (passFd >= 0) posix_spawn_file_actions_adddup2(&actions, passFd, 3);
  if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
  // Once reaped, the process id may belong to another process, so it is signalled only while no
  // status is known.
  if (pid_ > 0 && !status_) {
    kill(pid_, SIGKILL);
    int raw;
    waitpid(pid_, &raw, 0);
  }
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds limit) {
  // A child can be reaped only once, so later calls answer from the kept status.
  if (status_ || pid_ <= 0) return status_;
  eventually(
      [this] {
        int raw;
        if (waitpid(pid_, &raw, WNOHANG) == pid_) status_ = exitStatus(raw);
        return status_.has_value();
      },
      limit);
  return status_;
}

void ChildProcess::signal(int sig) const {
  if (pid_ > 0 && !status_) kill(pid_, sig);
}

long cpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  // Fields after the command name, which is in parentheses: utime and
  // stime are the 12th and 13th of them.
  std::istringstream rest(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 1; i <= 13 && rest >> field; ++i) {
    if (i == 12) utime = std::stol(field);
    if (i == 13) stime = std::stol(field);
  }
  return utime + stime;
}

bool onPath(const std::string& tool) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((dir + "/" + tool).c_str(), X_OK) == 0) return true;
  return false;
}

std::string capture(const std::vector<std::string>& argv, int* status, const std::vector<std::string>& extraEnv) {
  char name[] = "/tmp/almadrin-capture-XXXXXX";
  int fd = mkstemp(name);
  if (fd >= 0) close(fd);
  std::optional<int> code;
  {
    // The inner block ends the child before its output is read: one still running after 20 seconds
    // is killed, and the status given is -1.
    ChildProcess child(argv, extraEnv, name);
    code = child.wait(std::chrono::seconds(20));
  }
  if (status) *status = code.value_or(-1);
  std::ifstream in(name, std::ios::binary);
  std::string out((std::istreambuf_iterator<char>(in)), {});
  unlink(name);
  return out;
}

std::string shellQuote(const std::string& s) {
  std::string q = "'";
  // A quote closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

pid_t startOnPty(std::vector<std::string> argv, const std::vector<std::string>& env, int& master) {
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  std::vector<std::string> variables = env;
  // Added last, so it wins over a TERM in env.
  variables.push_back("TERM=xterm");
  winsize size{25, 80, 0, 0};
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid == 0) {
    // putenv keeps the pointer itself, so the strings must live until execv.
    for (std::string& v : variables) putenv(v.data());
    execv(args[0], args.data());
    // Reached only if execv fails; _exit skips the exit handlers and buffered output copied from
    // the parent.
    _exit(127);
  }
  return pid;
}
