// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// What the fuzz targets share: one machine kept for the whole run, whose
// data space alone is reset before each input. An input reaches a loader
// as a file of drive A served from memory (no host call per input); drive
// A is also a folder of its own (under TMPDIR: the run script puts it in
// memory) for the targets that save, list or run a whole program. Keys
// come from a list given per input; once it is used up the program stops
// as at the end of a key script.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/context.h"
#include "support/test_machine.h"

class ListedKeys : public Keyboard {
 public:
  void set(std::vector<Keystroke> keys) {
    keys_ = std::move(keys);
    next_ = 0;
  }
  Keystroke readKeystroke() override;
  // Called before each key is handed out (the engine is then waiting for one).
  std::function<void()> beforeKey;

 private:
  std::vector<Keystroke> keys_;
  size_t next_ = 0;
};

class KeptMachine {
 public:
  KeptMachine();
  // The machine with a cleared data space, no printer bytes, no keys and
  // no file served.
  Machine& fresh();
  // fresh(), with the data space as `prepare` leaves a cleared one for
  // this edition: prepared the first time, copied back after.
  Machine& fresh(const Edition& edition, void (*prepare)(Context&));
  // The data space the last fresh(edition, prepare) started from.
  const DataSpace& prepared() const { return *prepared_[last_].data; }
  // Drive A's file `name` reads as these bytes until the next fresh().
  void serve(const std::string& name, const uint8_t* bytes, size_t size) {
    machine_.dos.serveFile("A:" + name, {bytes, size});
  }
  Machine& machine() { return machine_; }
  ListedKeys& keys() { return keys_; }
  void writeFile(const std::string& name, const uint8_t* bytes, size_t size) const;
  void writeFile(const std::string& name, const std::string& bytes) const {
    writeFile(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::string readFile(const std::string& name) const { return drive_.read(name); }
  // Removes what earlier inputs left on drive A but the files named, so
  // that every input starts from the same drive (and its listing stays short).
  void clearDrive(std::initializer_list<std::string_view> kept = {}) const;
  void removeFile(const std::string& name) const {
    std::error_code ec;
    std::filesystem::remove(drive_.path() / name, ec);
  }

 private:
  void clearAllButData();

  TempFolder drive_;
  ListedKeys keys_;
  Machine machine_{keys_};
  struct Prepared {
    const Edition* edition;
    void (*prepare)(Context&);
    std::unique_ptr<DataSpace> data;
  };
  std::vector<Prepared> prepared_;
  size_t last_ = 0;
};

// The built-in settings written.
void writeBuiltIns(Context& c);

// The built-in settings and an empty document laid out, with nothing drawn:
// what the loaders' targets start from.
void openDocument(Context& c);

// Keystrokes from pairs of bytes (character byte, scan code).
std::vector<Keystroke> keystrokesOf(const uint8_t* bytes, size_t size);
// The keys of a key script (its captures left out).
std::vector<Keystroke> keystrokesOf(const std::string& keyScript);

// Runs the program from its start until the keys run out or it exits.
void runUntilKeysEnd(Context& c, void (*start)(Context&));

// Stops the run with the message.
[[noreturn]] void fail(const std::string& what);
// Stops the run with the message when `ok` is false.
inline void require(bool ok, const char* what) {
  if (!ok) fail(what);
}
// The engine's invariants and no access outside the data space.
void requireSound(const Context& c, const char* step);
