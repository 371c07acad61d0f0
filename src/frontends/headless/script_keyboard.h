// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The headless front-end: keys come from a key script; directives capture
// the screen on the way; the end of the script stops the program.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>

#include "frontends/host/front_end.h"
#include "frontends/host/key_script.h"

class ScriptKeyboard : public Keyboard {
 public:
  ScriptKeyboard(KeyScript script, const uint8_t* glyphs) : script_(std::move(script)), glyphs_(glyphs) {}
  void attach(Machine& m) { machine_ = &m; }
  // Captures read the screen against the glyph table the machine uses; one
  // that cannot be written is said and sets the view's outputFailed.
  void attach(Machine& m, const ProgramView& view) {
    machine_ = &m;
    glyphs_ = view.glyphs;
    outputFailed_ = view.outputFailed;
  }
  Keystroke readKeystroke() override;
  // At the editing screen a dropped file is taken before the keys after it.
  std::optional<Keystroke> readKeystrokeOrDrop(const DroppedFile& dropped) override;
  // The next key of the script, after the captures and drops that come
  // before it; false once the script is exhausted.
  bool next(Keystroke& key);
  size_t keysRead() const { return keysRead_; }

  enum class Step { key, drop, end };
  // One item further, after the captures before it: a key, a drop handed
  // to onDrop, or the end.
  Step step(Keystroke& key);

  // Given the file of each {drop:PATH} (PATH is relative to drive A's
  // folder); drops are left out while it is not set.
  std::function<void(const std::filesystem::path&)> onDrop;
  // The keys of each click, drag or wheel of the script, asked for when
  // the keys before it have been read; they come before the script's next
  // item. Pointer directives are left out while it is not set.
  std::function<std::vector<Keystroke>(const PointerEvent&)> onPointer;

 private:
  KeyScript script_;
  std::deque<Keystroke> pointerKeys_;
  const uint8_t* glyphs_;
  Machine* machine_ = nullptr;
  bool* outputFailed_ = nullptr;
  size_t keysRead_ = 0;
  bool ended_ = false;
};

// The key script named by the options (an empty one when none is named).
bool loadKeyScript(const HostOptions& options, KeyScript& script, std::string& error);

std::unique_ptr<FrontEnd> makeHeadless(const HostOptions& options, std::string& error);
