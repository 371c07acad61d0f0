// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A whole program run for tests: keys from a key script, drive A a fresh
// temporary folder, and the state left when the keys ran out.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/context.h"
#include "frontends/headless/script_keyboard.h"
#include "frontends/host/pointer_keys.h"

// The whole of a host file's bytes; empty when it cannot be read.
std::string slurp(const std::filesystem::path& path);

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

struct RunOptions {
  std::string settings;  // REGLAGE.VAR bytes, when given
  bool withSettings = false;
  bool withData = false;                // the programs' own data files (icons, pictures)
  const Edition* edition = nullptr;     // edition 1.02 by default
  std::function<void(Machine&)> setup;  // run on the machine before the program starts
  void (*start)(Context&) = nullptr;    // the program's start; the editor's by default
};

class EditorRun {
 public:
  explicit EditorRun(const std::string& keyScript, RunOptions options = {});
  EditorRun(KeyScript keys, RunOptions options);

  Context& c() { return *context_; }
  Machine& machine() { return *machine_; }
  const TempFolder& driveA() const { return driveA_; }
  HostExit exit() const { return exit_; }

  // The document's bytes from start to end (the final carriage return included).
  std::string text() const;
  std::string screen() const;      // screen text, marks included
  std::string row(int r) const;    // one decoded row, trailing blanks kept
  std::string marks(int r) const;  // the marks of one row
  uint32_t beeps() const { return machine_->speaker.beeps(); }

 private:
  TempFolder driveA_;
  std::unique_ptr<ScriptKeyboard> keyboard_;
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<Context> context_;
  std::unique_ptr<PointerKeys> pointer_;  // the key script's clicks
  HostExit exit_{ExitReason::scriptEnd, 0};
};

// Keys handed out one by one; the end of them stops the program as the end
// of a key script does.
class QueuedKeyboard : public Keyboard {
 public:
  void type(const std::string& keyScript);
  Keystroke readKeystroke() override;
  bool empty() const { return keys_.empty(); }

 private:
  std::deque<Keystroke> keys_;
};

// One engine routine run alone: the editor (edition 1.02 by default) on the
// editing screen of an empty document (the steps of the start-up without the
// picture and its pause), then the routine with the keys of a script.
class EngineRig {
 public:
  explicit EngineRig(const Edition& edition = edition102());

  Context& c() { return *context_; }
  Machine& machine() { return *machine_; }
  // Runs the routine with the keys; false when the keys ran out first.
  bool run(const std::string& keyScript, const std::function<void(Context&)>& routine);
  // Replaces the document with `text` (its final carriage return
  // included), laid out with the cursor at its start.
  void setText(const std::string& text);

  std::string text() const;
  std::string row(int r) const;
  std::string marks(int r) const;
  uint32_t beeps() const { return machine_->speaker.beeps(); }

 private:
  QueuedKeyboard keyboard_;
  TempFolder driveA_;
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<Context> context_;
};

// The steps of the start-up up to the editing screen of an empty document,
// without the settings file, the picture and its pause.
void openEditingScreen(Context& c);

// The cells `from` to `from` + count − 1 of a decoded screen row (UTF-8).
std::string cells(const std::string& row, int from, int count);

// Bytes of a string with carriage returns written as \r: "ab\r".
std::string crText(const std::string& s);
