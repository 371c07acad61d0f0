// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/sdl/x11_watch.h"

#include <SDL2/SDL_syswm.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>

#include "frontends/host/crash_rescue.h"

namespace {

std::atomic<bool> windowGone{false};
::Window watched = 0;

int onXError(::Display*, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) windowGone = true;
  return 0;
}

// Xlib allows no further call once the connection is gone: the text is
// kept from here and the process ends.
int onXConnectionLost(::Display*) {
  static const char message[] = "the connection to the display was lost\n";
  [[maybe_unused]] ssize_t n = write(STDERR_FILENO, message, sizeof message - 1);
  rescue();
  _exit(128 + SIGHUP);
}

}  // namespace

void watchX11Window(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  watched = info.info.x11.window;
  XSetErrorHandler(onXError);
  XSetIOErrorHandler(onXConnectionLost);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void takeX11Event(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || !watched || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == watched) windowGone = true;
}

bool x11WindowGone() { return windowGone; }
