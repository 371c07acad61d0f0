#include "frontends/headless/script_keyboard.h"

#include <fstream>
#include <iostream>
#include <iterator>

#include "frontends/host/framebuffer_image.h"
#include "frontends/host/screen_text.h"
#include "platform/rom_font.h"

bool ScriptKeyboard::next(Keystroke& key) {
  while (next_ < script_.items.size()) {
    const ScriptItem& item = script_.items[next_++];
    if (!item.isCapture) {
      ++keysRead_;
      key = item.key;
      return true;
    }
    const auto& capture = item.capture;
    if (machine_ && capture.kind == CaptureDirective::Kind::text) writeScreenText(*machine_, glyphs_, capture.path);
    std::string error;
    if (machine_ && capture.kind == CaptureDirective::Kind::image && !writePng(machine_->display, capture.path, error))
      std::cerr << error << "\n";
  }
  return false;
}

Keystroke ScriptKeyboard::readKeystroke() {
  Keystroke key;
  if (next(key)) return key;
  throw HostExit{ExitReason::scriptEnd, 0};
}

bool loadKeyScript(const HostOptions& options, KeyScript& script, std::string& error) {
  std::string text;
  if (!options.keysPath.empty()) {
    std::ifstream in(options.keysPath, std::ios::binary);
    if (!in) {
      error = "cannot read the key script " + options.keysPath;
      return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  script = parseKeyScript(text);
  if (!script.error.empty()) {
    error = options.keysPath + ": " + script.error;
    return false;
  }
  return true;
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
  explicit Headless(KeyScript script, const uint8_t* glyphs) : keyboard_(std::move(script), glyphs) {}
  Keyboard& keyboard() override { return keyboard_; }
  void attach(Machine& m, const ProgramView& view) override {
    keyboard_.attach(m, view.glyphs);
    m.delay.onWait = [this](BusyLoop loop, uint32_t) {
      if (loop == BusyLoop::diskErrorPause) countDiskError();
    };
  }

 private:
  void countDiskError() {
    if (keyboard_.keysRead() != keysAtLastError_) diskErrorsInARow_ = 0;
    keysAtLastError_ = keyboard_.keysRead();
    if (++diskErrorsInARow_ < kMostDiskErrorsInARow) return;
    std::cerr << "headless run stopped: the disk-error box came back " << kMostDiskErrorsInARow
              << " times in a row (a drive folder missing, or the printer not ready)\n";
    throw HostExit{ExitReason::scriptEnd, kStuckExitCode};
  }

  ScriptKeyboard keyboard_;
  size_t keysAtLastError_ = 0;
  int diskErrorsInARow_ = 0;
};

}  // namespace

std::unique_ptr<FrontEnd> makeHeadless(const HostOptions& options, std::string& error) {
  if (!options.front.empty() && options.front != "headless") {
    error = "the " + options.front + " front-end is not available here";
    return nullptr;
  }
  KeyScript script;
  if (!loadKeyScript(options, script, error)) return nullptr;
  return std::make_unique<Headless>(std::move(script), kRomFont);
}
