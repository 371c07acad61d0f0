// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/sdl/sdl_front_end.h"

#include <SDL2/SDL.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>

#include "frontends/headless/script_keyboard.h"
#include "frontends/host/dropped_files.h"
#include "frontends/host/host_waits.h"
#include "frontends/host/input_queue.h"
#include "frontends/host/pointer_keys.h"
#include "frontends/host/printable_text.h"
#include "frontends/host/real_time.h"
#include "frontends/host/stop_signals.h"
#include "frontends/sdl/beep_tone.h"
#include "frontends/sdl/full_screen.h"
#include "frontends/sdl/key_events.h"
#include "frontends/sdl/pointer_cells.h"
#include "frontends/sdl/screen_fit.h"
#include "frontends/sdl/stop_wake.h"
#include "frontends/sdl/window_clipboard.h"
#include "frontends/sdl/window_icon.h"
#include "frontends/sdl/window_picture.h"
#include "frontends/sdl/x11_watch.h"

namespace {

// The window events after which the window still shows its picture: focus
// given or taken, the pointer coming or going, a move.
bool keepsPicture(uint8_t windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_TAKE_FOCUS:
    case SDL_WINDOWEVENT_ENTER:
    case SDL_WINDOWEVENT_LEAVE:
    case SDL_WINDOWEVENT_MOVED: return true;
    default: return false;
  }
}

class SdlFrontEnd : public FrontEnd, public Keyboard {
 public:
  SdlFrontEnd(const HostOptions& options, KeyScript script);
  ~SdlFrontEnd() override;
  bool open(bool desktopOnly, std::string& error);

  Keyboard& keyboard() override { return *this; }
  void attach(Machine& machine, const ProgramView& view) override;
  Keystroke readKeystroke() override { return *read(nullptr); }
  std::optional<Keystroke> readKeystrokeOrDrop(const DroppedFile& dropped) override { return read(&dropped); }
  bool interactive() const override { return true; }
  void notice(const std::string& line) override;

 private:
  // The next key; nothing when `dropped` is given and holds a file.
  std::optional<Keystroke> read(const DroppedFile* dropped);
  // Handles the events already queued.
  void takeEvents();
  void takeDrop(const char* file);
  void pause(std::chrono::milliseconds duration);
  void stopIfGone() const;
  void handle(const SDL_Event& event);
  // A press, drag or wheel at a point of the window, for the pointer.
  void point(PointerEvent::Kind kind, int x, int y, int notches = 0);
  void present();
  void showTitle();

  bool exactAspect_;
  int scale_;
  bool fullscreen_;  // asked for at start
  std::optional<FullScreen> fullScreen_;
  ScriptKeyboard script_;
  uint32_t wakeEvent_ = 0;  // posted once a stop signal has arrived
  std::optional<StopWake> stopWake_;
  uint32_t quietEvent_ = 0;
  StopSignals* stops_ = nullptr;
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  std::optional<BeepTone> beep_;
  KeyEvents keyEvents_;
  InputQueue input_;  // typed ahead, as in the BIOS buffer, and the pointer's events
  Pointer pointer_;
  std::optional<CellPoint> pressedCell_;  // where the button went down or was dragged to last
  bool waitsForDrop_ = false;             // the program waits where a dropped file is taken
  Machine* machine_ = nullptr;
  ProgramView view_;
  WindowPicture picture_;
  bool stale_ = true;  // the window needs drawing whatever the framebuffer did
  std::string title_;
  std::string notice_;  // shown as the title until noticeEnd_
  uint64_t noticeEnd_ = 0;
};

SdlFrontEnd::SdlFrontEnd(const HostOptions& options, KeyScript script)
    : exactAspect_(options.exactAspect),
      scale_(options.scale),
      fullscreen_(options.fullscreen),
      script_(std::move(script), nullptr),
      pointer_(options.pointer) {}

SdlFrontEnd::~SdlFrontEnd() {
  stopWake_.reset();
  beep_.reset();
  // A window destroyed under the program takes nothing more: any request on
  // it would be an X error, which SDL's teardown lets Xlib end the process on.
  if (x11WindowGone()) return;
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

// The video drivers of the desktops the environment names, in SDL's order.
std::string desktopDrivers() {
  std::string drivers;
  if (std::getenv("DISPLAY")) drivers = "x11";
  if (std::getenv("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}

bool SdlFrontEnd::open(bool desktopOnly, std::string& error) {
  if (desktopOnly) {
    std::string drivers = desktopDrivers();
    if (drivers.empty()) {
      error = "DISPLAY and WAYLAND_DISPLAY are not set";
      return false;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
  // SDL's last resorts draw nowhere anyone can see.
  std::string driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
    error = "cannot open a window: no display";
    return false;
  }
  uint32_t events = SDL_RegisterEvents(2);
  quietEvent_ = events + 1;
  wakeEvent_ = events;
  beep_.emplace(quietEvent_);
  // A button's release tells nothing: a drag is a move with it held.
  SDL_EventState(SDL_MOUSEBUTTONUP, SDL_IGNORE);
  if (!pointer_.on())
    for (uint32_t type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEWHEEL}) SDL_EventState(type, SDL_IGNORE);

  int scale = scale_;
  SDL_Rect usable;
  const int titleBar = 48;  // room left for the window's decorations
  if (!scale && SDL_GetDisplayUsableBounds(0, &usable) == 0)
    scale = scaleToFit(usable.w, usable.h - titleBar, exactAspect_);
  scale = std::max(scale, 1);
  ScreenSize base = baseScreenSize(exactAspect_);
  uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // On X11 the window's surface is a shared-memory image that the server
  // copies the changed rows from: cheaper than uploading them to a texture
  // and compositing it with OpenGL, and without the GL stack's memory.
  // Elsewhere SDL backs the surface with its own texture.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, base.w * scale, base.h * scale, flags);
  if (!window_ || !SDL_GetWindowSurface(window_)) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 160, 100);
  setWindowIcon(window_);
  watchX11Window(window_);
  fullScreen_.emplace(window_);
  fullScreen_->set(fullscreen_);
  SDL_StartTextInput();
  return true;
}

void SdlFrontEnd::attach(Machine& machine, const ProgramView& view) {
  machine_ = &machine;
  view_ = view;
  stops_ = view.stops;
  stopWake_.emplace(stops_->wakeFd(), wakeEvent_);
  script_.attach(machine, view);
  pointer_.attach(machine, view.edition, view.glyphs);
  script_.onPointer = [this](const PointerEvent& e) { return pointer_.keysFor(e); };
  // A script's drop comes as the desktop's would, through the event queue.
  script_.onDrop = [](const std::filesystem::path& file) {
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    e.drop.file = SDL_strdup(file.c_str());
    if (e.drop.file && SDL_PushEvent(&e) != 1) SDL_free(e.drop.file);
  };
  machine.speaker.onBeep = [this] { beep_->play(); };
  machine.clipboard.onExport = putOnClipboard;
  machine.delay.onWait = [this](BusyLoop loop, uint32_t count) { pause(busyLoopDuration(loop, count)); };
  showTitle();
}

std::optional<Keystroke> SdlFrontEnd::read(const DroppedFile* dropped) {
  waitsForDrop_ = dropped != nullptr;
  Keystroke key;
  for (;;) {
    if (dropped && dropped->pending()) return std::nullopt;
    ScriptKeyboard::Step step = script_.step(key);
    if (step == ScriptKeyboard::Step::key) return key;
    if (step == ScriptKeyboard::Step::end) break;
    takeEvents();
  }
  for (;;) {
    stopIfGone();
    if (auto typed = input_.next([this](const PointerEvent& e) { return pointer_.keysFor(e); })) return *typed;
    if (dropped && dropped->pending()) return std::nullopt;
    present();
    SDL_Event event;
    int64_t wait = hostWaitMs(*machine_, noticeEnd_, SDL_GetTicks64());
    if (wait < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, int(wait))) handle(event);
    machine_->printer.closeIfIdle();
  }
}

void SdlFrontEnd::takeEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
}

// A file dropped while a menu, a question or the outline is open waits for
// the text's editing screen: the user is told, so that it does not seem lost.
void SdlFrontEnd::takeDrop(const char* file) {
  auto tell = [this](const std::string& line) { notice(view_.name + ": " + line); };
  if (dropHostFile(*machine_, file, tell) && !waitsForDrop_)
    tell("'" + printableText(file) + "' loads once the text's editing screen is back");
}

// The window stays live through the pause; keys typed meanwhile wait.
void SdlFrontEnd::pause(std::chrono::milliseconds duration) {
  waitsForDrop_ = false;
  if (duration.count() == 0) return;
  uint64_t end = SDL_GetTicks64() + uint64_t(duration.count());
  for (;;) {
    stopIfGone();
    present();
    uint64_t now = SDL_GetTicks64();
    if (now >= end) return;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, int(end - now))) handle(event);
  }
}

void SdlFrontEnd::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: throw HostExit{ExitReason::windowClosed, 0};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw HostExit{ExitReason::windowClosed, 0};
      if (!keepsPicture(event.window.event)) stale_ = true;
      return;
    case SDL_SYSWMEVENT: takeX11Event(event); return;
    case SDL_RENDER_DEVICE_RESET:  // the texture behind the surface went with the device
    case SDL_RENDER_TARGETS_RESET: stale_ = true; return;
    case SDL_KEYDOWN:
      // F11 belongs to the host: the programs never read it.
      if (event.key.keysym.scancode == SDL_SCANCODE_F11) {
        if (!event.key.repeat) fullScreen_->set(!fullScreen_->on());
        return;
      }
      if (isPasteKey(event.key)) {
        std::deque<Keystroke> pasted;
        pasteClipboard(pasted);
        input_.push(pasted);
        return;
      }
      [[fallthrough]];
    case SDL_KEYUP:
    case SDL_TEXTINPUT: {
      std::deque<Keystroke> typed;
      keyEvents_.take(event, typed);
      input_.push(typed);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) point(PointerEvent::Kind::press, event.button.x, event.button.y);
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK) point(PointerEvent::Kind::drag, event.motion.x, event.motion.y);
      return;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      if (notches) point(PointerEvent::Kind::wheel, x, y, notches);
      return;
    }
    case SDL_DROPFILE:
      takeDrop(event.drop.file);
      SDL_free(event.drop.file);
      return;
    default:
      if (event.type == quietEvent_) beep_->closeIfQuiet();
  }
}

void SdlFrontEnd::point(PointerEvent::Kind kind, int x, int y, int notches) {
  ScreenSize window{0, 0}, output{0, 0};
  SDL_GetWindowSize(window_, &window.w, &window.h);
  SDL_GetWindowSizeInPixels(window_, &output.w, &output.h);  // the surface's size, which the picture is drawn at
  ScreenRect picture = fitScreen(output.w, output.h, exactAspect_, scale_ != 0);
  std::optional<CellPoint> cell = cellUnder(x, y, window, output, picture, machine_->display.cellColumns());
  if (!cell) return;
  if (kind == PointerEvent::Kind::drag && cell == pressedCell_) return;  // still in the same cell
  if (kind != PointerEvent::Kind::wheel) pressedCell_ = cell;
  input_.push(PointerEvent{kind, cell->column, cell->row, -1, notches});
}

void SdlFrontEnd::stopIfGone() const {
  stops_->stopIfReceived();
  if (x11WindowGone()) throw HostExit{ExitReason::displayLost, 128 + SIGHUP};
}

void SdlFrontEnd::notice(const std::string& line) {
  FrontEnd::notice(line);
  notice_ = line;
  noticeEnd_ = SDL_GetTicks64() + kNoticeMs;
}

void SdlFrontEnd::showTitle() {
  std::string document = view_.documentTitle ? view_.documentTitle() : "";
  // A plain hyphen: X window titles set from the C locale cannot carry
  // every character.
  std::string title = document.empty() ? view_.name : view_.name + " - " + document;
  if (SDL_GetTicks64() < noticeEnd_) title = notice_;
  if (title == title_) return;
  title_ = title;
  SDL_SetWindowTitle(window_, title.c_str());
}

void SdlFrontEnd::present() {
  showTitle();
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;  // drawn at the next window event
  if (stale_) picture_.forget();
  stale_ = false;
  std::vector<SDL_Rect> changed = picture_.draw(machine_->display, *surface, exactAspect_, scale_ != 0);
  if (!changed.empty()) SDL_UpdateWindowSurfaceRects(window_, changed.data(), int(changed.size()));
}

}  // namespace

std::unique_ptr<FrontEnd> makeSdlFrontEnd(const HostOptions& options, std::string& error, bool desktopOnly) {
  KeyScript script;
  if (!loadKeyScript(options, script, error)) return nullptr;
  auto frontEnd = std::make_unique<SdlFrontEnd>(options, std::move(script));
  if (!frontEnd->open(desktopOnly, error)) return nullptr;
  return frontEnd;
}
