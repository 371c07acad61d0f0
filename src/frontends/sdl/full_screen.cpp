// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/sdl/full_screen.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

// Switches a window between its normal place and the whole desktop by one of two ways. The
// constructor asks the X display once whether a window manager runs, and set() keeps to that
// answer for the object's life. A repeated request does nothing, so the saved place is not
// overwritten by the full-screen one.
bool windowManagerRuns(::Display* display) {
  Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  // The atom is looked up, not created: None means that no client has ever named it.
  if (check == None) return false;
  Atom type;
  int format;
  unsigned long count = 0, after;
  unsigned char* data = nullptr;
  bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                                  &count, &after, &data) == Success &&
               data && count == 1;
  if (data) XFree(data);
  return found;
}

namespace {

// Other window systems than X always have a window manager.
bool hasWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads this version before it fills the rest.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  return windowManagerRuns(info.info.x11.display);
}

}  // namespace

FullScreen::FullScreen(SDL_Window* window) : window_(window), managed_(hasWindowManager(window)) {}

void FullScreen::set(bool on) {
  if (on == on_) return;
  on_ = on;
  if (managed_) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return;
  }
  if (on) {
    // Saved before the border goes and the window moves, since set(false) restores from it.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_Rect desktop;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &desktop) != 0) return;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, desktop.x, desktop.y);
    SDL_SetWindowSize(window_, desktop.w, desktop.h);
  } else {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  SDL_RaiseWindow(window_);
}
