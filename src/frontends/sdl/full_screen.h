// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Full screen over the whole desktop, toggled. Under a window manager the
// window asks it for desktop full screen; on a bare X server nobody would
// answer that request (and SDL would draw at the desktop's size into the
// unchanged window), so the window itself is moved and resized over the
// display, then put back where it was.
#pragma once

#include <SDL2/SDL_video.h>

struct _XDisplay;

// Whether a window manager runs on an X display: one that follows the
// desktop conventions names its check window on the root window.
bool windowManagerRuns(_XDisplay* display);

class FullScreen {
 public:
  explicit FullScreen(SDL_Window* window);
  bool on() const { return on_; }
  void set(bool on);

 private:
  SDL_Window* window_;
  bool managed_;  // a window manager looks after the window
  bool on_ = false;
  SDL_Rect windowed_{};  // the window's place before full screen
};
