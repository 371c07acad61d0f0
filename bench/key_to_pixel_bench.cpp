// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Key to pixel: how long a key sent to the X server takes to show on the
// screen, for editeur's window at --scale=1 and --scale=2, for editeur's
// terminal front-end inside xterm, and for vim inside the same xterm. All
// four run at once on one private Xvfb, side by side; each round sends one
// key to each in turn (alternating, so that the machine's load falls on all
// alike), through XTest, and reads the window's pixels back with XGetImage
// until the typed character shows. The keys are x, then Backspace, which
// puts the screen back as it was, so every round starts alike. Prints the
// medians, the ratios to vim in xterm, and each program's memory (resident
// set size) once it has typed.
//
// Usage: key_to_pixel_bench [--rounds N] [--editeur PATH] [--shots DIR]
// (--editeur measures another build's editeur; --shots writes each
// program's screen before and after a key, as PNG).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "frontends/x_session.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Area {
  int x = 0, y = 0, w = 0, h = 0;
};

// The pixels of a part of a window, 0xRRGGBB row by row; empty when the
// window cannot be read.
std::vector<uint32_t> grab(Display* display, Window window, const Area& r) {
  std::vector<uint32_t> pixels;
  XImage* image = XGetImage(display, window, r.x, r.y, unsigned(r.w), unsigned(r.h), AllPlanes, ZPixmap);
  if (!image) return pixels;
  pixels.resize(size_t(r.w) * size_t(r.h));
  for (int y = 0; y < r.h; ++y) {
    // 24-bit depth comes as 32 bits a pixel on Xvfb.
    const auto* row = reinterpret_cast<const uint32_t*>(image->data + size_t(y) * size_t(image->bytes_per_line));
    for (int x = 0; x < r.w; ++x) pixels[size_t(y) * size_t(r.w) + size_t(x)] = row[x] & 0xFFFFFF;
  }
  XDestroyImage(image);
  return pixels;
}

Area whole(Display* display, Window window) {
  XWindowAttributes a;
  XGetWindowAttributes(display, window, &a);
  return {0, 0, a.width, a.height};
}

// Waits until the window's picture stays the same for 300 ms.
std::vector<uint32_t> settled(Display* display, Window window, const Area& r) {
  std::vector<uint32_t> last = grab(display, window, r);
  auto still = Clock::now();
  auto end = still + std::chrono::seconds(10);
  while (Clock::now() < end && Clock::now() - still < std::chrono::milliseconds(300)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<uint32_t> now = grab(display, window, r);
    if (now != last) last = now, still = Clock::now();
  }
  return last;
}

// The part of the window a key changed: among the bands of rows that
// differ, the one with the most changed pixels (the typed character's row,
// not a status line's column number), cut to the columns that differ.
Area changedRegion(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after, const Area& all) {
  std::vector<int> changes(size_t(all.h));
  for (int y = 0; y < all.h; ++y)
    for (int x = 0; x < all.w; ++x) {
      size_t i = size_t(y) * size_t(all.w) + size_t(x);
      changes[size_t(y)] += before[i] != after[i];
    }
  int bestTop = -1, bestBottom = -1, bestCount = 0;
  for (int y = 0; y < all.h;) {
    if (!changes[size_t(y)]) {
      ++y;
      continue;
    }
    int top = y, count = 0;
    for (; y < all.h && changes[size_t(y)]; ++y) count += changes[size_t(y)];
    if (count > bestCount) bestTop = top, bestBottom = y, bestCount = count;
  }
  if (bestTop < 0) return {};
  int left = all.w, right = 0;
  for (int y = bestTop; y < bestBottom; ++y)
    for (int x = 0; x < all.w; ++x) {
      size_t i = size_t(y) * size_t(all.w) + size_t(x);
      if (before[i] != after[i]) left = std::min(left, x), right = std::max(right, x + 1);
    }
  return {left, bestTop, right - left, bestBottom - bestTop};
}

std::vector<uint32_t> cut(const std::vector<uint32_t>& pixels, const Area& all, const Area& r) {
  std::vector<uint32_t> part;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) part.push_back(pixels[size_t(y) * size_t(all.w) + size_t(x)]);
  return part;
}

// The processes whose parent is `parent`.
std::vector<pid_t> children(pid_t parent) {
  std::vector<pid_t> found;
  DIR* proc = opendir("/proc");
  while (dirent* e = proc ? readdir(proc) : nullptr) {
    pid_t pid = atoi(e->d_name);
    if (pid <= 0) continue;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    char state;
    pid_t ppid = 0;
    rest >> state >> ppid;
    if (ppid == parent) found.push_back(pid);
  }
  if (proc) closedir(proc);
  return found;
}

// A process's resident set (and proportional set), in kilobytes.
std::pair<long, long> memoryKb(pid_t pid) {
  long rss = 0, pss = 0;
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  std::string name;
  long value;
  std::string unit;
  while (in >> name) {
    if (name == "Rss:" && in >> value >> unit)
      rss = value;
    else if (name == "Pss:" && in >> value >> unit)
      pss = value;
  }
  return {rss, pss};
}

struct Contender {
  std::string name;
  std::string title;  // the window's title starts with it
  std::vector<std::string> argv;
  std::vector<std::string> prepare;  // keys typed once before measuring ("i" for vim)
  Area place;                        // where the window goes (xterm places its own)
  std::unique_ptr<ChildProcess> process{};
  Window window = 0;
  Area region{};
  std::vector<uint32_t> before{}, after{};  // the region without and with the x
  std::vector<double> ms{};
};

void press(Display* display, KeySym key) {
  KeyCode code = XKeysymToKeycode(display, key);
  XTestFakeKeyEvent(display, code, True, 0);
  XTestFakeKeyEvent(display, code, False, 0);
  XFlush(display);
}

// Sends `key` and reads the region until it shows `wanted`; the time in
// milliseconds, or -1 after a second.
double keyToPixel(Display* display, Contender& c, KeySym key, const std::vector<uint32_t>& wanted) {
  auto start = Clock::now();
  press(display, key);
  for (;;) {
    auto now = Clock::now();
    if (grab(display, c.window, c.region) == wanted)
      return std::chrono::duration<double, std::milli>(now - start).count();
    if (now - start > std::chrono::seconds(1)) return -1;
  }
}

// The value below which a share of the samples lie (0.5: the median).
double quantile(std::vector<double> v, double share) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(share * double(v.size())))];
}

std::string selfDir() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  path[n] = 0;
  return std::filesystem::path(path).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 100;
  std::string shots;
  std::string editeur = selfDir() + "/../bin/editeur";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--rounds" && i + 1 < argc)
      rounds = std::atoi(argv[++i]);
    else if (arg == "--editeur" && i + 1 < argc)
      editeur = argv[++i];
    else if (arg == "--shots" && i + 1 < argc)
      shots = argv[++i];
    else {
      std::fprintf(stderr, "usage: %s [--rounds N] [--editeur PATH] [--shots DIR]\n", argv[0]);
      return 2;
    }
  }
  for (const char* tool : {"Xvfb", "xterm", "vim"})
    if (!onPath(tool)) {
      std::fprintf(stderr, "%s is not installed (tools/setup.sh installs it)\n", tool);
      return 1;
    }
  std::filesystem::path work = std::filesystem::temp_directory_path() / ("key_to_pixel." + std::to_string(getpid()));
  std::filesystem::create_directories(work);
  std::string driveA = "--drive=A=" + work.string();

  XSession session(1940, 1300);
  if (!session.started()) {
    std::fprintf(stderr, "cannot start Xvfb\n");
    return 1;
  }
  Display* display = XOpenDisplay(session.name().c_str());
  std::vector<std::string> env{"DISPLAY=" + session.name(), "SDL_AUDIODRIVER=dummy"};
  // xterm as it comes, its title left alone so that it can be found.
  auto xterm = [&](const std::string& title, int x, int y, std::vector<std::string> command) {
    std::vector<std::string> args{"xterm",
                                  "-T",
                                  title,
                                  "-geometry",
                                  "80x25+" + std::to_string(x) + "+" + std::to_string(y),
                                  "-xrm",
                                  "*allowTitleOps: false",
                                  "-e"};
    args.insert(args.end(), command.begin(), command.end());
    return args;
  };
  std::vector<Contender> all;
  all.push_back({"window --scale=1", "editeur - UN", {editeur, "--front=sdl", "--scale=1", driveA, "UN"}, {}, {0, 0}});
  all.push_back(
      {"window --scale=2", "editeur - DEUX", {editeur, "--front=sdl", "--scale=2", driveA, "DEUX"}, {}, {650, 0}});
  all.push_back({"terminal in xterm",
                 "kpb-terminal",
                 xterm("kpb-terminal", 0, 500, {editeur, "--front=terminal", driveA}),
                 {},
                 {}});
  all.push_back({"vim in xterm",
                 "kpb-vim",
                 xterm("kpb-vim", 0, 850, {"vim", "-u", "NONE", "-i", "NONE", "-N", "-n"}),
                 {"i"},
                 {}});

  for (Contender& c : all) {
    c.process = std::make_unique<ChildProcess>(c.argv, env);
    if (!eventually([&] { return (c.window = session.findWindow(c.title).value_or(0)) != 0; },
                    std::chrono::seconds(20))) {
      std::fprintf(stderr, "%s: no window titled '%s'\n%s", c.name.c_str(), c.title.c_str(),
                   session.windowTree().c_str());
      return 1;
    }
    if (c.title.rfind("editeur", 0) == 0) XMoveWindow(display, c.window, c.place.x, c.place.y);
    XSync(display, False);
  }
  // The programs past their start-up (editeur's pause lasts 1.5 s), each
  // focused and ready to type.
  for (Contender& c : all) {
    session.focus(c.window);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    Area r = whole(display, c.window);
    settled(display, c.window, r);
    for (const std::string& k : c.prepare) press(display, XStringToKeysym(k.c_str()));
    // A loaded machine can leave a picture still for a while before the
    // key's change: tried again then.
    for (int attempt = 0;; ++attempt) {
      // Once through first: the first change of the text takes editeur's
      // title line away for good.
      press(display, XK_x);
      press(display, XK_BackSpace);
      std::vector<uint32_t> before = settled(display, c.window, r);
      press(display, XK_x);
      std::vector<uint32_t> after = settled(display, c.window, r);
      press(display, XK_BackSpace);
      std::vector<uint32_t> back = settled(display, c.window, r);
      if (!shots.empty()) {
        for (auto [picture, what] : {std::pair{&before, "before"}, {&after, "after"}}) {
          WindowImage image{r.w, r.h, *picture};
          writeImage(image, shots + "/" + c.title + "-" + what + ".png");
        }
      }
      c.region = changedRegion(before, after, r);
      if (c.region.w && back == before) {
        c.before = cut(before, r, c.region);
        c.after = cut(after, r, c.region);
        break;
      }
      if (attempt == 2) {
        std::fprintf(stderr, "%s: x then Backspace does not %s\n", c.name.c_str(),
                     c.region.w ? "put the screen back" : "change the screen");
        return 1;
      }
    }
  }

  int failures = 0;
  for (int round = 0; round < rounds; ++round)
    for (Contender& c : all) {
      session.focus(c.window);
      // Focus changes redraw xterm's cursor: the next key waits for that.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      for (auto [key, wanted] : {std::pair{XK_x, &c.after}, {XK_BackSpace, &c.before}}) {
        double ms = keyToPixel(display, c, key, *wanted);
        if (ms < 0)
          ++failures;
        else
          c.ms.push_back(ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }

  // On a loaded machine a key now and then waits some milliseconds for a
  // processor on its way (the share over 1 ms says how often): the tenth
  // percentile shows the programs' own time.
  double vim = quantile(all.back().ms, 0.5), vimFast = quantile(all.back().ms, 0.1);
  std::printf("key to pixel, %d rounds of x and Backspace, ms (ratio to vim in xterm):\n", rounds);
  std::printf("  %-18s %16s %22s %12s\n", "", "median", "10th percentile", "over 1 ms");
  for (Contender& c : all) {
    double m = quantile(c.ms, 0.5), fast = quantile(c.ms, 0.1);
    double slow = double(std::count_if(c.ms.begin(), c.ms.end(), [](double ms) { return ms > 1; }));
    std::printf("  %-18s %7.3f (%5.2fx)       %7.3f (%5.2fx)    %5.1f %%\n", c.name.c_str(), m, vim > 0 ? m / vim : 0.0,
                fast, vimFast > 0 ? fast / vimFast : 0.0, c.ms.empty() ? 0.0 : 100 * slow / double(c.ms.size()));
  }
  if (failures) std::printf("  (%d keys did not show within a second)\n", failures);

  auto xtermMemory = [](const Contender& c) {
    auto [rss, pss] = memoryKb(c.process->pid());
    for (pid_t child : children(c.process->pid())) {
      auto [r, p] = memoryKb(child);
      rss += r, pss += p;
    }
    return std::pair{rss, pss};
  };
  auto [vimRss, vimPss] = xtermMemory(all[3]);
  std::printf("memory (resident set, proportional set), ratio to xterm + vim:\n");
  for (size_t i = 0; i < all.size(); ++i) {
    auto [rss, pss] = i < 2 ? memoryKb(all[i].process->pid()) : xtermMemory(all[i]);
    std::string name = i < 2 ? all[i].name : "xterm + " + all[i].name.substr(0, all[i].name.find(' '));
    std::printf("  %-18s %6.1f MB %5.2fx  %6.1f MB %5.2fx\n", name.c_str(), double(rss) / 1024.0,
                double(rss) / double(vimRss), double(pss) / 1024.0, double(pss) / double(vimPss));
  }
  XCloseDisplay(display);
  all.clear();
  std::filesystem::remove_all(work);
  return 0;
}
