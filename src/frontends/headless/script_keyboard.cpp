// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/headless/script_keyboard.h"

#include <iostream>

#include "frontends/host/dropped_files.h"
#include "frontends/host/framebuffer_image.h"
#include "frontends/host/pointer_keys.h"
#include "frontends/host/screen_text.h"
#include "platform/rom_font.h"

// Plays a key script as the keyboard of a run without a display. Each read pulls items through
// step(), which carries out captures, drops and pointer actions on the way and returns at a key, a
// drop or the end. Headless joins this keyboard to the machine: its attach() sets the callbacks
// for pointer and drop directives and watches the disk-error pauses, so it has to run before the
// first key is read. Both the end of the script and a stuck disk-error box leave by throwing
// HostExit.
ScriptKeyboard::Step ScriptKeyboard::step(Keystroke& key) {
  ScriptItem item;
  for (;;) {
    // Tested before ended_ and the script, so a click that is the last item still delivers its
    // keys. A click giving 3 keys serves three calls and adds 3 to keysRead_ before the next item
    // is read.
    if (!pointerKeys_.empty()) {
      ++keysRead_;
      key = pointerKeys_.front();
      pointerKeys_.pop_front();
      return Step::key;
    }
    if (ended_ || !script_.next(item)) break;
    if (!item.isDirective) {
      ++keysRead_;
      key = item.key;
      return Step::key;
    }
    const Directive& directive = item.directive;
    if (!machine_) continue;
    std::string error;
    if (directive.kind == Directive::Kind::screenText && !writeScreenText(*machine_, glyphs_, directive.path))
      error = "cannot write " + directive.path;
    if (directive.kind == Directive::Kind::image) writePng(machine_->display, directive.path, error);
    if (!error.empty()) {
      std::cerr << error << "\n";
      // A failed capture does not stop the script; the flag carries the failure out to the view's
      // owner.
      if (outputFailed_) *outputFailed_ = true;
    }
    if (directive.kind == Directive::Kind::drop) {
      if (!onDrop) continue;
      onDrop(machine_->dos.driveFolder('A').value_or(".") / directive.path);
      // Returns without a key, so that readKeystrokeOrDrop can look at the dropped file before the
      // script goes further.
      return Step::drop;
    }
    if (directive.kind == Directive::Kind::pointer && onPointer) {
      std::vector<Keystroke> keys = onPointer(directive.pointer);
      // Nothing is lost by replacing the queue: it is empty whenever a directive is reached.
      pointerKeys_.assign(keys.begin(), keys.end());
    }
  }
  // A script changed since it was read through at the start.
  if (!ended_ && !script_.error().empty()) std::cerr << "the key script stops here: " << script_.error() << "\n";
  // Keeps later calls from reading the script again or repeating the message.
  ended_ = true;
  return Step::end;
}

bool ScriptKeyboard::next(Keystroke& key) {
  for (;;) {
    Step s = step(key);
    if (s != Step::drop) return s == Step::key;
  }
}

Keystroke ScriptKeyboard::readKeystroke() {
  Keystroke key;
  if (next(key)) return key;
  throw HostExit{ExitReason::scriptEnd, 0};
}

std::optional<Keystroke> ScriptKeyboard::readKeystrokeOrDrop(const DroppedFile& dropped) {
  Keystroke key;
  for (;;) {
    // Looked at before each step: a waiting file uses up no script item. If onDrop left nothing
    // pending, reading simply goes on to the next key.
    if (dropped.pending()) return std::nullopt;
    Step s = step(key);
    if (s == Step::key) return key;
    if (s == Step::end) throw HostExit{ExitReason::scriptEnd, 0};
  }
}

bool loadKeyScript(const HostOptions& options, KeyScript& script, std::string& error) {
  if (options.keysPath.empty()) return true;
  std::optional<KeyScript> opened = KeyScript::open(options.keysPath, error);
  if (opened) script = std::move(*opened);
  return opened.has_value();
}

namespace {

// The disk-error box retries until its cause is removed, and a headless
// pause is instant with no key read: a drive folder that stays missing (or
// a printer that stays out of paper) would never let the run go on. After
// this many boxes in a row with no key read between them, the run stops.
constexpr int kMostDiskErrorsInARow = 50;
constexpr int kStuckExitCode = 3;

class Headless : public FrontEnd {
 public:
  Headless(KeyScript script, const uint8_t* glyphs, bool pointer)
      : keyboard_(std::move(script), glyphs), pointer_(pointer) {}
  Keyboard& keyboard() override { return keyboard_; }
  void attach(Machine& m, const ProgramView& view) override {
    keyboard_.attach(m, view);
    pointer_.attach(m, view.edition, view.glyphs);
    keyboard_.onPointer = [this](const PointerEvent& e) { return pointer_.keysFor(e); };
    keyboard_.onDrop = [&m, name = view.name](const std::filesystem::path& file) {
      dropHostFile(m, file, [&](const std::string& line) { std::cerr << name << ": " << line << "\n"; });
    };
    m.delay.onWait = [this](BusyLoop loop, uint32_t) {
      if (loop == BusyLoop::diskErrorPause) countDiskError();
    };
  }

 private:
  void countDiskError() {
    // A key read since the last box means the script moved on, so the count restarts: after 49
    // boxes at 12 keys, a box at 13 keys counts as 1. The 50th with no key between them ends the
    // run.
    if (keyboard_.keysRead() != keysAtLastError_) diskErrorsInARow_ = 0;
    keysAtLastError_ = keyboard_.keysRead();
    if (++diskErrorsInARow_ < kMostDiskErrorsInARow) return;
    std::cerr << "headless run stopped: the disk-error box came back " << kMostDiskErrorsInARow
              << " times in a row (a drive folder missing, or the printer not ready)\n";
    throw HostExit{ExitReason::scriptEnd, kStuckExitCode};
  }

  ScriptKeyboard keyboard_;
  Pointer pointer_;
  size_t keysAtLastError_ = 0;
  int diskErrorsInARow_ = 0;
};

}  // namespace

std::unique_ptr<FrontEnd> makeHeadless(const HostOptions& options, std::string& error) {
  // An empty name is accepted because makeFrontEnd also comes here as its last choice.
  if (!options.front.empty() && options.front != "headless") {
    error = "the " + options.front + " front-end is not available here";
    return nullptr;
  }
  KeyScript script;
  if (!loadKeyScript(options, script, error)) return nullptr;
  return std::make_unique<Headless>(std::move(script), kRomFont, options.pointer);
}
