#include "frontends/headless/script_keyboard.h"

#include <fstream>
#include <iterator>

#include "frontends/host/framebuffer_image.h"
#include "frontends/host/screen_text.h"
#include "platform/rom_font.h"

Keystroke ScriptKeyboard::readKeystroke() {
  while (next_ < script_.items.size()) {
    const ScriptItem& item = script_.items[next_++];
    if (!item.isCapture) {
      ++keysRead_;
      return item.key;
    }
    const auto& capture = item.capture;
    if (machine_ && capture.kind == CaptureDirective::screenText) writeScreenText(*machine_, glyphs_, capture.path);
    if (machine_ && capture.kind == CaptureDirective::screenshot) writePng(machine_->display, capture.path);
  }
  throw HostExit{ExitReason::scriptEnd, 0};
}

namespace {
class Headless : public FrontEnd {
 public:
  explicit Headless(KeyScript script, const uint8_t* glyphs) : keyboard_(std::move(script), glyphs) {}
  Keyboard& keyboard() override { return keyboard_; }
  void attach(Machine& m) override { keyboard_.attach(m); }

 private:
  ScriptKeyboard keyboard_;
};
}  // namespace

std::unique_ptr<FrontEnd> makeHeadless(const HostOptions& options, std::string& error) {
  std::string text;
  if (!options.keysPath.empty()) {
    std::ifstream in(options.keysPath, std::ios::binary);
    if (!in) {
      error = "cannot read the key script " + options.keysPath;
      return nullptr;
    }
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  KeyScript script = parseKeyScript(text);
  if (!script.error.empty()) {
    error = options.keysPath + ": " + script.error;
    return nullptr;
  }
  return std::make_unique<Headless>(std::move(script), kRomFont);
}
