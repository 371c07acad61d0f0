// The headless front-end: keys come from a key script; directives capture
// the screen on the way; the end of the script stops the program.
#pragma once

#include <cstddef>

#include "frontends/host/front_end.h"
#include "frontends/host/key_script.h"

class ScriptKeyboard : public Keyboard {
 public:
  ScriptKeyboard(KeyScript script, const uint8_t* glyphs) : script_(std::move(script)), glyphs_(glyphs) {}
  void attach(Machine& m) { machine_ = &m; }
  Keystroke readKeystroke() override;
  size_t keysRead() const { return keysRead_; }

 private:
  KeyScript script_;
  const uint8_t* glyphs_;
  Machine* machine_ = nullptr;
  size_t next_ = 0;
  size_t keysRead_ = 0;
};

std::unique_ptr<FrontEnd> makeHeadless(const HostOptions& options, std::string& error);
