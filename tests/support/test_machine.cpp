// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "support/test_machine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "app/startup.h"
#include "convert/cp437.h"
#include "frontends/host/run_host.h"
#include "frontends/host/screen_text.h"
#include "platform/rom_font.h"
#include "screen/character_screen.h"
#include "text/edit_screen.h"
#include "text/line_layout.h"
#include "text/text_buffer.h"
#include "text/text_display.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  // mkdtemp replaces the six X in place, so the pattern needs a writable buffer of its own, and
  // path_ is taken after the call.
  std::string pattern = (fs::temp_directory_path() / "almadrin-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The error_code overload reports a failed removal here instead of throwing, because an
  // exception leaving a destructor would end the process.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

namespace {

// Each test process keeps what its programs could not leave on their drive
// in a state folder of its own, so that no test meets another's kept texts
// or print jobs, and the user's own folder is never written.
struct OwnStateFolder {
  TempFolder folder;
  // The member folder is built before this body runs, so its path is ready; the 1 replaces a value
  // inherited from the user's environment.
  OwnStateFolder() { setenv("XDG_STATE_HOME", (folder.path() / "state").c_str(), 1); }
};
// As a namespace-scope object it sets the variable before main starts the tests, and its folder is
// removed when the process exits.
const OwnStateFolder kOwnStateFolder;

}  // namespace

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
  // The temporary stream closes at the end of the statement, so the bytes are in the file on
  // return. An existing file of that name is replaced.
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string TempFolder::read(const std::string& name) const {
  // A file that cannot be opened reads as an empty string, so this alone does not tell a missing
  // file from an empty one.
  std::ifstream in(path_ / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

namespace {
// A bad script is recorded as a non-fatal failure and a KeyScript is built all the same, because
// the delegating constructor needs a value to go on with.
KeyScript parsedOrFailed(const std::string& keyScript) {
  std::string error = parseKeyScript(keyScript).error;
  if (!error.empty()) ADD_FAILURE() << error;
  return KeyScript(keyScript);
}
}  // namespace

EditorRun::EditorRun(const std::string& keyScript, RunOptions options)
    : EditorRun(parsedOrFailed(keyScript), std::move(options)) {}

// The order matters: the machine takes a reference to the keyboard, which is then attached back to
// it, and drive A with its files must be in place before the program starts.
EditorRun::EditorRun(KeyScript script, RunOptions options) {
  keyboard_ = std::make_unique<ScriptKeyboard>(std::move(script), kRomFont);
  machine_ = std::make_unique<Machine>(*keyboard_);
  keyboard_->attach(*machine_);
  machine_->dos.mapDrive('A', driveA_.path());
  const Edition& edition = options.edition ? *options.edition : edition102();
#ifdef ALMADRIN_DATA_DIR
  if (options.withData) machine_->dos.setDataDirectories(dataDirectoriesFor(ALMADRIN_DATA_DIR, edition));
#endif
  if (options.withSettings) driveA_.write("REGLAGE.VAR", options.settings);
  // This runs after drive A is mapped, so a setup function can turn names such as "A:LEXIQUE.DIC"
  // into host paths.
  if (options.setup) options.setup(*machine_);
  context_ = std::make_unique<Context>(*machine_, edition);
  pointer_ = std::make_unique<PointerKeys>(*machine_, edition, kRomFont);
  // The callback keeps this, so the run must stay at its address; the deleted copy of TempFolder
  // rules out copying or moving it.
  keyboard_->onPointer = [this](const PointerEvent& e) { return pointer_->keysFor(e); };
  // A program that ends by throwing HostExit, as at the end of its keys, leaves its reason in
  // exit_. If start returns normally, exit_ keeps its initial scriptEnd and 0. Either way the
  // machine and context live on for the test to look at.
  try {
    (options.start ? options.start : startEditor)(*context_);
  } catch (const HostExit& e) {
    exit_ = e;
  }
}

namespace {

std::string documentText(const Context& c) {
  TextBufferRef doc = c.doc();
  std::string s;
  for (uint32_t p = doc.start(); p < doc.end(); ++p) s += char(c.d.byte(p));
  return s;
}

// Lines count from 0, so n + 1 reads are needed to reach line n.
std::string lineOf(const std::string& text, int n) {
  std::istringstream in(text);
  std::string line;
  for (int i = 0; i <= n; ++i) std::getline(in, line);
  return line;
}

}  // namespace

std::string EditorRun::text() const { return documentText(*context_); }
std::string EditorRun::screen() const { return screenText(machine_->display, kRomFont); }
std::string EditorRun::row(int r) const { return lineOf(screen(), r); }
std::string EditorRun::marks(int r) const { return lineOf(screen(), 26 + r); }

// The keys go behind those still queued, and directives are dropped. A script error fails the
// test, but the items parsed are queued all the same.
void QueuedKeyboard::type(const std::string& keyScript) {
  ParsedKeyScript script = parseKeyScript(keyScript);
  if (!script.error.empty()) ADD_FAILURE() << script.error;
  for (const ScriptItem& item : script.items)
    if (!item.isDirective) keys_.push_back(item.key);
}

Keystroke QueuedKeyboard::readKeystroke() {
  // The exception unwinds whatever routine asked for the key; EngineRig::run turns it into false.
  if (keys_.empty()) throw HostExit{ExitReason::scriptEnd, 0};
  Keystroke k = keys_.front();
  keys_.pop_front();
  return k;
}

// The key queue is still empty here, so a start-up step that asked for a key would throw out of
// this constructor.
EngineRig::EngineRig(const Edition& edition) {
  machine_ = std::make_unique<Machine>(keyboard_);
  machine_->dos.mapDrive('A', driveA_.path());
  context_ = std::make_unique<Context>(*machine_, edition);
  openEditingScreen(*context_);
}

void openEditingScreen(Context& c) {
  installFontTable(c);
  c.s.writeBuiltIns(c.ed);
  setMode(c, startMode(c));
  setCurrentColour(c, c.s.word(Field::textColour));
  startDocument(c);
  releaseCursor(c);
  c.s.setWord(Field::statusLine, kRedrawStatus);
  enterEditScreen(c);
}

// Keys that the routine leaves unread stay queued for the next run. A HostExit of whatever reason
// gives false, while other exceptions pass through.
bool EngineRig::run(const std::string& keyScript, const std::function<void(Context&)>& routine) {
  keyboard_.type(keyScript);
  try {
    routine(*context_);
  } catch (const HostExit&) {
    return false;
  }
  return true;
}

void EngineRig::setText(const std::string& text) {
  Context& c = *context_;
  TextBufferRef doc = c.doc();
  // The bytes go straight into the data space, past the editor's own typing. For "ab\r" they fill
  // start to start + 2, the end becomes start + 3, and a zero is put there before the layout is
  // made anew.
  for (size_t i = 0; i < text.size(); ++i) c.d.setByte(uint32_t(doc.start() + i), uint8_t(text[i]));
  doc.setEnd(Pos(doc.start() + text.size()));
  c.d.setByte(doc.end(), 0);
  relayoutAll(c);
}

std::string EngineRig::text() const { return documentText(*context_); }
std::string EngineRig::row(int r) const { return lineOf(screenText(machine_->display, kRomFont), r); }
std::string EngineRig::marks(int r) const { return lineOf(screenText(machine_->display, kRomFont), 26 + r); }

// Continuation bytes (10xxxxxx) belong to the cell of their first byte. In "┌─A", from 1 and count
// 1 skip the three bytes of cell 0, copy the three of cell 1 and stop at A. A row that is too
// short gives fewer cells.
std::string cells(const std::string& row, int from, int count) {
  std::string out;
  int cell = -1;
  for (unsigned char ch : row) {
    if ((ch & 0xC0) != 0x80) ++cell;  // the first byte of a character
    if (cell >= from + count) break;
    if (cell >= from) out += char(ch);
  }
  return out;
}

std::string crText(const std::string& s) {
  std::string out = s;
  for (char& ch : out)
    if (ch == '\n') ch = '\r';
  return out;
}
