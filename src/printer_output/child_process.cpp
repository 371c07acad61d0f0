// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "printer_output/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

// Runs a host program by name, feeds it input and collects its output within a time limit. The
// name is looked up on PATH, the program is spawned with a socket as standard input and one pipe
// for both outputs, and a single poll loop then writes and reads by turns, so neither side can
// block the other. Descriptors are closed at fixed points, because end of file on each channel
// depends on it.
extern char** environ;

std::string findOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // The bound includes the end itself so that a trailing empty entry counts: with "/bin:" the
  // second turn starts at 5, the size, and looks in ".".
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string folder = folders.substr(start, end - start);
    std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

CommandResult runCommand(const std::vector<std::string>& argv, const std::string& input,
                         std::chrono::milliseconds timeout) {
  CommandResult result;
  std::string program = findOnPath(argv.at(0));
  if (program.empty()) return result;
  // Standard input is a socket, so that writing to a command that has
  // stopped reading fails instead of raising SIGPIPE.
  int in[2], out[2];
  // Close-on-exec keeps the parent's ends out of the child, which would otherwise hold its own
  // input open and never see its end. The copies made by dup2 below do not carry the flag.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0) return result;
  if (pipe2(out, O_CLOEXEC) != 0) {
    close(in[0]), close(in[1]);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  // The child gets the signals as a fresh program has them, whatever this
  // one blocks or catches.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, &attributes, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(in[0]);
  // While this copy stayed open, the read below would never report end of file.
  close(out[1]);
  if (spawned != 0) {
    close(in[1]);
    close(out[0]);
    return result;
  }
  result.started = true;
  // A large input is sent in parts; a blocking send could wait on a child that is itself waiting
  // for its output to be read.
  fcntl(in[1], F_SETFL, O_NONBLOCK);
  size_t sent = 0;
  // Closing is how the child learns that its input is over; -1 then leaves this end out of the
  // poll.
  if (input.empty()) close(in[1]), in[1] = -1;
  auto deadline = std::chrono::steady_clock::now() + timeout;
  bool reading = true;
  while (reading) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
    int n = poll(fds, in[1] >= 0 ? 2 : 1, int(left.count()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (in[1] >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t w = send(in[1], input.data() + sent, input.size() - sent, MSG_NOSIGNAL);
      if (w > 0) sent += size_t(w);
      if (w < 0 && errno != EAGAIN && errno != EINTR) sent = input.size();  // it will not read the rest
      if (sent == input.size()) close(in[1]), in[1] = -1;
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char buffer[4096];
      ssize_t r = read(out[0], buffer, sizeof buffer);
      if (r > 0) result.output.append(buffer, size_t(r));
      // End of file comes once every holder of the output has closed it; only this clears
      // `reading` normally, so a loop left by `break` counts as a failure.
      if (r == 0 || (r < 0 && errno != EINTR && errno != EAGAIN)) reading = false;
    }
  }
  if (in[1] >= 0) close(in[1]);
  close(out[0]);
  int status = 0;
  if (reading) kill(pid, SIGKILL);  // out of time
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!reading && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}
