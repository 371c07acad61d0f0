// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/terminal/terminal_front_end.h"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <optional>

#include "frontends/headless/script_keyboard.h"
#include "frontends/host/dropped_files.h"
#include "frontends/host/host_waits.h"
#include "frontends/host/input_queue.h"
#include "frontends/host/pointer_keys.h"
#include "frontends/host/real_time.h"
#include "frontends/host/stop_signals.h"
#include "frontends/terminal/bracketed_paste.h"
#include "frontends/terminal/crash_restore.h"
#include "frontends/terminal/terminal_charset.h"
#include "frontends/terminal/terminal_keys.h"
#include "frontends/terminal/terminal_mouse.h"
#include "frontends/terminal/terminal_output.h"
#include "frontends/terminal/terminal_screen.h"

namespace {

constexpr int kEscapeDelayMs = 25;

// The terminal's strings that undo what curses set up, without padding.
std::string resetSequence() {
  std::string out;
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) out += terminfoString(name);
  return out + BracketedPaste::kDisable + TerminalMouse::kDisable;
}

class TerminalFrontEnd : public FrontEnd, public Keyboard {
 public:
  TerminalFrontEnd(KeyScript script, TerminalScreen::Bar bar, bool pointer)
      : script_(std::move(script), nullptr), bar_(bar), pointer_(pointer) {}
  ~TerminalFrontEnd() override { close(); }
  bool open(std::string& error);

  Keyboard& keyboard() override { return *this; }
  void attach(Machine& machine, const ProgramView& view) override;
  void finish(Machine&, const HostExit&) override { close(); }
  Keystroke readKeystroke() override;
  // Only a key script drops files here: taken before the keys after it.
  std::optional<Keystroke> readKeystrokeOrDrop(const DroppedFile& dropped) override;
  bool interactive() const override { return true; }
  void notice(const std::string& line) override;

 private:
  // Takes one input that curses holds, its keystrokes or pointer event (if
  // any) appended to typed_; false when it holds none.
  bool readInput();
  // Waits for input, a resize or a stop signal; a terminal that went away
  // ends the program as a hang-up does.
  void waitForInput();
  void pause(std::chrono::milliseconds duration);
  void close();
  // The notice, for the terminal's last row, while it lasts.
  void showNotice();

  ScriptKeyboard script_;
  TerminalScreen::Bar bar_;
  StopSignals* stops_ = nullptr;
  SCREEN* terminal_ = nullptr;
  std::optional<TerminalCharset> charset_;
  std::optional<TerminalScreen> screen_;
  Machine* machine_ = nullptr;
  bool resized_ = false;
  BracketedPaste paste_;
  TerminalMouse mouse_;
  Pointer pointer_;
  // Keys read but not given yet (a paste's, a character's transliteration)
  // and the mouse's events, in order.
  InputQueue typed_;
  std::string notice_;
  uint64_t noticeEnd_ = 0;
  std::vector<std::string> laterNotices_;  // for standard error, once the terminal is given back
};

uint64_t steadyMs() {
  using namespace std::chrono;
  return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool TerminalFrontEnd::open(std::string& error) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "the terminal front-end needs a terminal on standard input and output";
    return false;
  }
  charset_.emplace(useTerminalLocale());
  // Without braille dots the icons have no pictures: their keys' labels
  // stand for them.
  if (bar_ == TerminalScreen::Bar::automatic && !charset_->showsBraille()) bar_ = TerminalScreen::Bar::labels;
  termios original;
  tcgetattr(STDIN_FILENO, &original);
  terminal_ = newterm(nullptr, stdout, stdin);
  if (!terminal_) {
    const char* term = std::getenv("TERM");
    error = std::string("cannot drive the terminal of type '") + (term ? term : "") + "'";
    return false;
  }
  armCrashRestore(original, resetSequence());
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  curs_set(0);
  if (has_colors()) start_color();
  // Curses sends its set-up (the alternate screen, the keypad's mode) at
  // its first refresh; the screen draws itself from then on.
  refresh();
  paste_.enable();
  if (pointer_.on()) mouse_.enable();
  return true;
}

void TerminalFrontEnd::close() {
  if (terminal_) {
    if (screen_) screen_->release();
    putp(BracketedPaste::kDisable);
    if (pointer_.on()) putp(TerminalMouse::kDisable);
    endwin();
    delscreen(terminal_);
    terminal_ = nullptr;
    disarmCrashRestore();
  }
  for (const std::string& line : laterNotices_) FrontEnd::notice(line);
  laterNotices_.clear();
}

// Standard error on the terminal itself would tear through the screen.
void TerminalFrontEnd::notice(const std::string& line) {
  if (terminal_ && isatty(STDERR_FILENO))
    laterNotices_.push_back(line);
  else
    FrontEnd::notice(line);
  notice_ = line;
  noticeEnd_ = steadyMs() + kNoticeMs;
}

void TerminalFrontEnd::showNotice() { screen_->setNotice(steadyMs() < noticeEnd_ ? notice_ : ""); }

void TerminalFrontEnd::attach(Machine& machine, const ProgramView& view) {
  machine_ = &machine;
  stops_ = view.stops;
  screen_.emplace(view.glyphs, view.icons, bar_, *charset_);
  script_.attach(machine, view);
  pointer_.attach(machine, view.edition, view.glyphs);
  script_.onPointer = [this](const PointerEvent& e) { return pointer_.keysFor(e); };
  script_.onDrop = [this, name = view.name](const std::filesystem::path& file) {
    dropHostFile(*machine_, file, [&](const std::string& line) { notice(name + ": " + line); });
  };
  machine.speaker.onBeep = [] { beep(); };
  machine.delay.onWait = [this](BusyLoop loop, uint32_t count) { pause(busyLoopDuration(loop, count)); };
  // A started program gets the terminal as the shell left it; on its return
  // curses takes it back, and the whole screen is drawn anew.
  machine.dos.beforeProgram = [this] {
    screen_->release();
    if (pointer_.on()) putp(TerminalMouse::kDisable);
    def_prog_mode();
    endwin();
  };
  machine.dos.afterProgram = [this] {
    if (pointer_.on()) mouse_.enable();
    reset_prog_mode();
    clearok(curscr, TRUE);
    refresh();
  };
}

bool TerminalFrontEnd::readInput() {
  wint_t ch = 0;
  int kind = get_wch(&ch);
  if (kind == ERR) return false;
  std::deque<Keystroke> pasted;
  bool inPaste = paste_.take(kind, ch, pasted);
  typed_.push(pasted);
  if (inPaste) return true;
  std::optional<MouseReport> report;
  if (mouse_.take(kind, ch, report)) {
    std::optional<PointerEvent> event = report ? pointerAt(screen_->shown(), *report) : std::nullopt;
    if (event) typed_.push(*event);
    return true;
  }
  std::vector<Keystroke> keys;
  if (kind == KEY_CODE_YES && ch == KEY_RESIZE) {
    resized_ = true;
  } else if (kind == KEY_CODE_YES) {
    const char* name = keyname(int(ch));
    if (auto key = name ? keystrokeForKeyName(name) : std::nullopt) keys.push_back(*key);
  } else {
    keys = keystrokesForCharacter(char32_t(ch));
  }
  // Keys typed while the screen cannot be seen are dropped.
  if (!screen_->tooSmall()) typed_.push(std::deque<Keystroke>(keys.begin(), keys.end()));
  return true;
}

void TerminalFrontEnd::waitForInput() {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {stops_->wakeFd(), POLLIN, 0}};
  poll(fds, 2, int(hostWaitMs(*machine_, noticeEnd_, steadyMs())));  // the resize signal interrupts it
  machine_->printer.closeIfIdle();
  if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) throw HostExit{ExitReason::signal, 128 + SIGHUP};
}

Keystroke TerminalFrontEnd::readKeystroke() {
  Keystroke scripted;
  if (script_.next(scripted)) return scripted;
  for (;;) {
    stops_->stopIfReceived();
    if (auto key = typed_.next([this](const PointerEvent& e) { return pointer_.keysFor(e); })) return *key;
    // Input curses already holds comes first: poll() does not see it.
    if (readInput()) continue;
    showNotice();
    screen_->draw(machine_->display, resized_);
    resized_ = false;
    waitForInput();
  }
}

std::optional<Keystroke> TerminalFrontEnd::readKeystrokeOrDrop(const DroppedFile& dropped) {
  Keystroke key;
  for (;;) {
    if (dropped.pending()) return std::nullopt;
    ScriptKeyboard::Step step = script_.step(key);
    if (step == ScriptKeyboard::Step::key) return key;
    if (step == ScriptKeyboard::Step::end) return readKeystroke();
  }
}

void TerminalFrontEnd::pause(std::chrono::milliseconds duration) {
  if (duration.count() == 0) return;
  auto end = std::chrono::steady_clock::now() + duration;
  for (;;) {
    stops_->stopIfReceived();
    screen_->draw(machine_->display, resized_);
    resized_ = false;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    // Keys typed meanwhile wait in the terminal, as in the BIOS buffer.
    pollfd fd{stops_->wakeFd(), POLLIN, 0};
    poll(&fd, 1, int(left.count()));
  }
}

}  // namespace

std::unique_ptr<FrontEnd> makeTerminalFrontEnd(const HostOptions& options, std::string& error) {
  KeyScript script;
  if (!loadKeyScript(options, script, error)) return nullptr;
  TerminalScreen::Bar bar = options.bar == "labels"  ? TerminalScreen::Bar::labels
                            : options.bar == "icons" ? TerminalScreen::Bar::icons
                                                     : TerminalScreen::Bar::automatic;
  auto frontEnd = std::make_unique<TerminalFrontEnd>(std::move(script), bar, options.pointer);
  if (!frontEnd->open(error)) return nullptr;
  return frontEnd;
}
