// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/sdl/stop_wake.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

// A thread sleeps in poll on the stop descriptor and on a private pipe, whose only use is to let
// the destructor end that sleep without an event.
StopWake::StopWake(int stopFd, uint32_t event) {
  if (pipe2(quit_, O_CLOEXEC) != 0) return;
  waiter_ = std::thread([stopFd, event, quit = quit_[0]] {
    pollfd fds[2] = {{stopFd, POLLIN, 0}, {quit, POLLIN, 0}};
    while (poll(fds, 2, -1) < 0) {
    }
    if (!(fds[0].revents & POLLIN)) return;
    SDL_Event e{};
    e.type = event;
    SDL_PushEvent(&e);
  });
}

StopWake::~StopWake() {
  if (quit_[1] >= 0) [[maybe_unused]]
    ssize_t n = ::write(quit_[1], "!", 1);
  // Joined before the pipe closes, since the thread may still be polling it.
  if (waiter_.joinable()) waiter_.join();
  for (int fd : quit_)
    if (fd >= 0) ::close(fd);
}
