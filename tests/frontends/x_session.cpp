// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include "frontends/sdl/full_screen.h"

// Runs window tests on a private Xvfb server: the constructor starts it, reads back the display
// number it chose and opens the connection that the other members share as display_. Window ids
// come from findWindow and go to calls such as title, capture, focus or close. Those calls use
// display_ without testing it, so started() must be true first. Pictures pass as WindowImage, one
// 0xRRGGBB value per pixel, and writeImage and readImage carry them to and from PNG files.
bool writeImage(const WindowImage& image, const std::string& path) {
  if (image.width == 0) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
  // Cairo asks for a flush before its pixels are touched directly and for mark_dirty afterwards;
  // without them it may work from stale contents.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  // Cairo may pad its rows, so a row is found by the stride in bytes and only then indexed by
  // pixel.
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) reinterpret_cast<uint32_t*>(data + y * stride)[x] = image.at(x, y);
  cairo_surface_mark_dirty(surface);
  bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

WindowImage readImage(const std::string& path) {
  WindowImage image;
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    image.width = cairo_image_surface_get_width(png);
    image.height = cairo_image_surface_get_height(png);
    int stride = cairo_image_surface_get_stride(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        image.pixels.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF);
  }
  cairo_surface_destroy(png);
  return image;
}

// Each early return leaves display_ null, which is how started() reports failure.
XSession::XSession(int width, int height) {
  if (!onPath("Xvfb")) return;
  int fds[2];
  if (pipe(fds) != 0) return;
  // Xvfb picks a free display and writes its number on descriptor 3. It
  // keeps its keyboard layout when a client leaves (-noreset).
  server_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", "3", "-noreset", "-screen", "0",
                               std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
      std::vector<std::string>{}, "", fds[1]);
  ::close(fds[1]);
  std::string number;
  // Waits up to ten seconds for each byte. The loop ends at the newline, on a timeout or when the
  // pipe closes; the bytes '9', '9', newline give "99" and the name ":99".
  pollfd p{fds[0], POLLIN, 0};
  char ch;
  while (poll(&p, 1, 10000) > 0 && read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
  ::close(fds[0]);
  if (number.empty()) return;
  name_ = ":" + number;
  display_ = XOpenDisplay(name_.c_str());
  // A failed request (a window that went away) fails that call, not the tests.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

XSession::~XSession() {
  // The connection closes while the server still runs, because Xlib by default ends the whole
  // process when it loses its server. display_ can be null with server_ set, so each is tested by
  // itself.
  if (display_) XCloseDisplay(display_);
  if (server_) server_->signal(SIGTERM), server_->wait(std::chrono::seconds(5));
}

bool XSession::setLayout(const std::string& layout) {
  int status = -1;
  ::capture({"setxkbmap", "-display", name_, layout}, &status);
  return status == 0;
}

std::string XSession::title(unsigned long window) {
  char* name = nullptr;
  std::string title;
  // The UTF-8 title first, as window managers read it.
  Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
  Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  // The length is in 32-bit units, so up to 4096 bytes are read. A window without the property
  // still gives Success but leaves data null, which leads to the older WM_NAME.
  if (XGetWindowProperty(display_, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  } else if (XFetchName(display_, window, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

WindowImage XSession::icon(unsigned long window) {
  WindowImage image;
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  Atom netIcon = XInternAtom(display_, "_NET_WM_ICON", False);
  if (XGetWindowProperty(display_, window, netIcon, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) != Success ||
      !data)
    return image;
  // Format 32 comes as longs: width, height, then the pixels as ARGB.
  const auto* words = reinterpret_cast<const unsigned long*>(data);
  // count is unsigned, so it must be at least 2 before 2 is taken from it. A 16x16 icon needs 258
  // words; if fewer came, the image stays empty.
  if (count >= 2 && count - 2 >= words[0] * words[1]) {
    image.width = int(words[0]);
    image.height = int(words[1]);
    for (size_t i = 0; i < size_t(image.width) * size_t(image.height); ++i)
      image.pixels.push_back(uint32_t(words[2 + i] & 0xFFFFFF));
  }
  XFree(data);
  return image;
}

bool XSession::managed() { return windowManagerRuns(display_); }

namespace {

// The shown window under `parent`, at any depth, whose title begins with
// `wanted`.
std::optional<unsigned long> findUnder(XSession& session, Display* display, Window parent, const std::string& wanted,
                                       int depth) {
  std::optional<unsigned long> found;
  Window root, up, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display, parent, &root, &up, &children, &count);
  for (unsigned i = 0; i < count && !found; ++i) {
    XWindowAttributes a;
    // A window below one that is not viewable cannot be viewable either, so its whole branch is
    // passed over.
    if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
    // Only a match at position 0 counts: "Edit" finds "Editor" but not "My Editor". A window is
    // tested before its children, and the search stops at depth 3, with the root's children at 0.
    if (session.title(children[i]).rfind(wanted, 0) == 0)
      found = children[i];
    else if (depth < 3)
      found = findUnder(session, display, children[i], wanted, depth + 1);
  }
  if (children) XFree(children);
  return found;
}

void describeUnder(XSession& session, Display* display, Window parent, int depth, std::string& out) {
  Window root, up, *children = nullptr;
  unsigned count = 0;
  XQueryTree(display, parent, &root, &up, &children, &count);
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, children[i], &a)) continue;
    // Unviewable means mapped under an unmapped ancestor. Such windows are listed too, unlike in
    // findUnder.
    const char* state = a.map_state == IsViewable ? "viewable" : a.map_state == IsUnmapped ? "unmapped" : "unviewable";
    out += std::string(size_t(2 * depth), ' ') + std::to_string(children[i]) + " " + state + " " +
           std::to_string(a.width) + "x" + std::to_string(a.height) + " '" + session.title(children[i]) + "'\n";
    if (depth < 3) describeUnder(session, display, children[i], depth + 1, out);
  }
  if (children) XFree(children);
}

}  // namespace

std::string XSession::windowTree() {
  std::string out;
  describeUnder(*this, display_, DefaultRootWindow(display_), 0, out);
  return out;
}

std::optional<unsigned long> XSession::findWindow(const std::string& wanted) {
  return findUnder(*this, display_, DefaultRootWindow(display_), wanted, 0);
}

WindowImage XSession::capture(unsigned long window) {
  WindowImage image;
  XWindowAttributes a;
  if (!XGetWindowAttributes(display_, window, &a)) return image;
  // The server refuses this for a window that is not viewable or lies partly off the screen; the
  // error handler swallows the error and the null result gives an empty image.
  XImage* x = XGetImage(display_, window, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
  if (!x) return image;
  image.width = a.width;
  image.height = a.height;
  image.pixels.resize(size_t(a.width) * size_t(a.height));
  for (int y = 0; y < a.height; ++y)
    for (int xx = 0; xx < a.width; ++xx)
      image.pixels[size_t(y) * size_t(a.width) + size_t(xx)] = uint32_t(XGetPixel(x, xx, y) & 0xFFFFFF);
  XDestroyImage(x);
  return image;
}

void XSession::focus(unsigned long window) {
  XSetInputFocus(display_, window, RevertToParent, CurrentTime);
  XSync(display_, False);
}

void XSession::resize(unsigned long window, int width, int height) {
  // At the screen's corner, so that all of it can be read back.
  XMoveResizeWindow(display_, window, 0, 0, unsigned(width), unsigned(height));
  XSync(display_, False);
}

void XSession::destroy(unsigned long window) {
  XDestroyWindow(display_, window);
  XSync(display_, False);
}

void XSession::close(unsigned long window) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = long(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // An empty event mask sends the message to the client that created the window. The XSync only
  // ensures that the server has it; the program may close the window later or not at all.
  XSendEvent(display_, window, False, NoEventMask, &e);
  XSync(display_, False);
}
