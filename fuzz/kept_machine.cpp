// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "kept_machine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/startup.h"
#include "frontends/host/key_script.h"
#include "support/invariants.h"
#include "text/line_layout.h"
#include "text/text_buffer.h"

// The hook runs before the list is checked, so it also fires on the read that finds no key left.
// That read throws HostExit, which runUntilKeysEnd catches.
Keystroke ListedKeys::readKeystroke() {
  if (beforeKey) beforeKey();
  if (next_ >= keys_.size()) throw HostExit{ExitReason::scriptEnd, 0};
  return keys_[next_++];
}

KeptMachine::KeptMachine() { machine_.dos.mapDrive('A', drive_.path()); }

Machine& KeptMachine::fresh() {
  machine_.data.reset();
  clearAllButData();
  return machine_;
}

Machine& KeptMachine::fresh(const Edition& edition, void (*prepare)(Context&)) {
  // The member last_ is the loop index, so prepared() finds the right entry either way: a hit
  // stops on it, and a miss leaves last_ at the old size, where push_back puts the new one.
  for (last_ = 0; last_ < prepared_.size(); ++last_)
    if (prepared_[last_].edition == &edition && prepared_[last_].prepare == prepare) {
      machine_.data = *prepared_[last_].data;
      // The copy brings back the data space alone; printer, served files and keys still hold the
      // last input's state.
      clearAllButData();
      return machine_;
    }
  Context c(fresh(), edition);
  prepare(c);
  // The copy is taken before the caller can change the data. Held by pointer, it stays in place
  // when the vector grows, so a reference from prepared() remains valid.
  prepared_.push_back({&edition, prepare, std::make_unique<DataSpace>(machine_.data)});
  return machine_;
}

void KeptMachine::clearAllButData() {
  std::vector<uint8_t> bytes = std::move(machine_.printer.bytes);  // its room kept for the next input
  bytes.clear();
  machine_.printer = PrinterPort{};
  machine_.printer.bytes = std::move(bytes);
  machine_.dos.setCriticalErrorHandler({});
  machine_.dos.stopServing();
  keys_.set({});
  // A target's hook may capture its locals by reference, so it must not outlive the input.
  keys_.beforeKey = nullptr;
}

void KeptMachine::writeFile(const std::string& name, const uint8_t* bytes, size_t size) const {
  std::ofstream(drive_.path() / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes), std::streamsize(size));
}

void KeptMachine::clearDrive(std::initializer_list<std::string_view> kept) const {
  std::error_code ec;
  // Paths are gathered first, so nothing is removed while the directory is being iterated.
  std::vector<std::filesystem::path> left;
  for (const auto& entry : std::filesystem::directory_iterator(drive_.path(), ec))
    if (std::find(kept.begin(), kept.end(), entry.path().filename().native()) == kept.end())
      left.push_back(entry.path());
  for (const auto& path : left) std::filesystem::remove_all(path, ec);
}

void writeBuiltIns(Context& c) { c.s.writeBuiltIns(c.ed); }

void openDocument(Context& c) {
  c.s.writeBuiltIns(c.ed);
  initDocument(c);
  restoreDocument(c);
  relayoutAll(c);
}

std::vector<Keystroke> keystrokesOf(const uint8_t* bytes, size_t size) {
  std::vector<Keystroke> keys;
  // An odd last byte is dropped: 5 bytes give 2 keys.
  for (size_t i = 0; i + 1 < size; i += 2) keys.push_back(Keystroke{bytes[i], bytes[i + 1]});
  return keys;
}

std::vector<Keystroke> keystrokesOf(const std::string& keyScript) {
  std::vector<Keystroke> keys;
  for (const ScriptItem& item : parseKeyScript(keyScript).items)
    if (!item.isDirective) keys.push_back(item.key);
  return keys;
}

void runUntilKeysEnd(Context& c, void (*start)(Context&)) {
  try {
    start(c);
  } catch (const HostExit&) {
  }
}

void fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  // Aborting makes the fuzzer report a crash and keep the input.
  std::abort();
}

void requireSound(const Context& c, const char* step) {
  std::string broken = checkInvariants(c);
  if (!broken.empty()) fail(std::string(step) + ": " + broken);
}
