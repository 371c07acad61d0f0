#include "kept_machine.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/startup.h"
#include "frontends/host/key_script.h"
#include "support/invariants.h"
#include "text/line_layout.h"
#include "text/text_buffer.h"

Keystroke ListedKeys::readKeystroke() {
  if (beforeKey) beforeKey();
  if (next_ >= keys_.size()) throw HostExit{ExitReason::scriptEnd, 0};
  return keys_[next_++];
}

KeptMachine::KeptMachine() { machine_.dos.mapDrive('A', drive_.path()); }

Machine& KeptMachine::fresh() {
  machine_.data.reset();
  machine_.printer = PrinterPort{};
  machine_.dos.setCriticalErrorHandler({});
  keys_.set({});
  keys_.beforeKey = nullptr;
  return machine_;
}

void KeptMachine::writeFile(const std::string& name, const uint8_t* bytes, size_t size) const {
  std::ofstream(drive_.path() / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes), std::streamsize(size));
}

void openDocument(Context& c) {
  c.s.writeBuiltIns(c.ed);
  initDocument(c);
  restoreDocument(c);
  relayoutAll(c);
}

std::vector<Keystroke> keystrokesOf(const uint8_t* bytes, size_t size) {
  std::vector<Keystroke> keys;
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

void require(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

void requireSound(const Context& c, const char* step) {
  std::string broken = checkInvariants(c);
  require(broken.empty(), std::string(step) + ": " + broken);
}
