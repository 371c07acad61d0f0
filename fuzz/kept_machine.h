// What the fuzz targets share: one machine kept for the whole run, whose
// data space alone is reset before each input, with drive A a folder of its
// own (under TMPDIR: the run script puts it in memory) where an input is
// written as a file. Keys come from a list given per input; once it is
// used up the program stops as at the end of a key script.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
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
  // The machine with a cleared data space, no printer bytes and no keys.
  Machine& fresh();
  Machine& machine() { return machine_; }
  ListedKeys& keys() { return keys_; }
  void writeFile(const std::string& name, const uint8_t* bytes, size_t size) const;
  void writeFile(const std::string& name, const std::string& bytes) const {
    writeFile(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::string readFile(const std::string& name) const { return drive_.read(name); }
  void removeFile(const std::string& name) const {
    std::error_code ec;
    std::filesystem::remove(drive_.path() / name, ec);
  }

 private:
  TempFolder drive_;
  ListedKeys keys_;
  Machine machine_{keys_};
};

// The built-in settings and an empty document laid out, with nothing drawn:
// what the loaders' targets start from.
void openDocument(Context& c);

// Keystrokes from pairs of bytes (character byte, scan code).
std::vector<Keystroke> keystrokesOf(const uint8_t* bytes, size_t size);
// The keys of a key script (its captures left out).
std::vector<Keystroke> keystrokesOf(const std::string& keyScript);

// Runs the program from its start until the keys run out or it exits.
void runUntilKeysEnd(Context& c, void (*start)(Context&));

// Stops the run with the message when `ok` is false.
void require(bool ok, const std::string& what);
// The engine's invariants and no access outside the data space.
void requireSound(const Context& c, const char* step);
