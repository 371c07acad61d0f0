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
  // Captures read the screen against the glyph table the machine uses.
  void attach(Machine& m, const uint8_t* glyphs) {
    machine_ = &m;
    glyphs_ = glyphs;
  }
  Keystroke readKeystroke() override;
  // The next key of the script, after the captures that come before it;
  // false once the script is exhausted.
  bool next(Keystroke& key);
  size_t keysRead() const { return keysRead_; }

 private:
  KeyScript script_;
  const uint8_t* glyphs_;
  Machine* machine_ = nullptr;
  size_t next_ = 0;
  size_t keysRead_ = 0;
};

// The key script named by the options (an empty one when none is named).
bool loadKeyScript(const HostOptions& options, KeyScript& script, std::string& error);

std::unique_ptr<FrontEnd> makeHeadless(const HostOptions& options, std::string& error);
