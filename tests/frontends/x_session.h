// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A private X server (Xvfb) for the window tests, and what the tests do on
// it through Xlib: find a program's window, read its pixels, focus, resize
// and close it as a window manager would.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "processes.h"

struct WindowImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row
  uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

bool writeImage(const WindowImage& image, const std::string& path);
// A PNG file's pixels; an empty image when it cannot be read.
WindowImage readImage(const std::string& path);

class XSession {
 public:
  // Starts Xvfb on a free display number; started() tells whether it runs.
  XSession(int width, int height);
  ~XSession();
  bool started() const { return display_ != nullptr; }
  // The DISPLAY value for the programs started on it.
  const std::string& name() const { return name_; }

  // Sets the keyboard layout ("us", "fr") with setxkbmap; false when that
  // cannot be done.
  bool setLayout(const std::string& layout);
  // Whether a window manager runs (it names its check window on the root).
  bool managed();
  // The shown top-level window whose title begins with `title`, framed by
  // a window manager or not.
  std::optional<unsigned long> findWindow(const std::string& title);
  // The windows below the root, three levels down, a line each (id, map
  // state, size, title): what a failed search saw.
  std::string windowTree();
  std::string title(unsigned long window);
  // The icon the window gives the desktop (_NET_WM_ICON), its first size;
  // empty when it gives none.
  WindowImage icon(unsigned long window);
  WindowImage capture(unsigned long window);
  void focus(unsigned long window);
  // Moves the window to the screen's corner with that size.
  void resize(unsigned long window, int width, int height);
  // Asks the window to close (WM_DELETE_WINDOW), as a window manager does.
  void close(unsigned long window);
  // Destroys the window from this client, as a foreign program may.
  void destroy(unsigned long window);

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string name_;
  struct _XDisplay* display_ = nullptr;
};
