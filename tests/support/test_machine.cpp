#include "support/test_machine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "app/startup.h"
#include "screen/character_screen.h"
#include "text/edit_screen.h"
#include "text/line_layout.h"
#include "text/text_buffer.h"
#include "frontends/host/cp437.h"
#include "frontends/host/screen_text.h"
#include "platform/rom_font.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "almadrin-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string TempFolder::read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

namespace {
KeyScript parsedOrFailed(const std::string& keyScript) {
  KeyScript script = parseKeyScript(keyScript);
  if (!script.error.empty()) ADD_FAILURE() << script.error;
  return script;
}
}  // namespace

EditorRun::EditorRun(const std::string& keyScript, RunOptions options)
    : EditorRun(parsedOrFailed(keyScript), std::move(options)) {}

EditorRun::EditorRun(KeyScript script, RunOptions options) {
  keyboard_ = std::make_unique<ScriptKeyboard>(std::move(script), kRomFont);
  machine_ = std::make_unique<Machine>(*keyboard_);
  keyboard_->attach(*machine_);
  machine_->dos.mapDrive('A', driveA_.path());
#ifdef ALMADRIN_DATA_DIR
  if (options.withData) machine_->dos.setDataDirectory(ALMADRIN_DATA_DIR);
#endif
  if (options.withSettings) driveA_.write("REGLAGE.VAR", options.settings);
  context_ = std::make_unique<Context>(*machine_, options.edition ? *options.edition : edition102());
  try {
    startEditor(*context_);
  } catch (const HostExit& e) {
    exit_ = e;
  }
}

std::string EditorRun::text() const {
  TextBufferRef doc = context_->doc();
  std::string s;
  for (uint32_t p = doc.start(); p < doc.end(); ++p) s += char(machine_->data.byte(p));
  return s;
}

std::string EditorRun::screen() const { return screenText(machine_->display, kRomFont); }

namespace {
std::string lineOf(const std::string& text, int n) {
  std::istringstream in(text);
  std::string line;
  for (int i = 0; i <= n; ++i) std::getline(in, line);
  return line;
}
}  // namespace

std::string EditorRun::row(int r) const { return lineOf(screen(), r); }
std::string EditorRun::marks(int r) const { return lineOf(screen(), 26 + r); }

EngineFixture::EngineFixture(const std::string& keyScript, const Edition& edition) {
  KeyScript script = parseKeyScript(keyScript);
  if (!script.error.empty()) ADD_FAILURE() << script.error;
  keyboard_ = std::make_unique<ScriptKeyboard>(std::move(script), kRomFont);
  machine_ = std::make_unique<Machine>(*keyboard_);
  keyboard_->attach(*machine_);
  machine_->dos.mapDrive('A', driveA_.path());
  context_ = std::make_unique<Context>(*machine_, edition);
  Context& c = *context_;
  installFontTable(c);
  c.s.writeBuiltIns(edition);
  setMode(c, 6);
  setCurrentColour(c, c.s.word(Field::textColour));
  startDocument(c);
  c.s.setWord(Field::messageShown, 0);
  enterEditScreen(c);
}

void EngineFixture::setText(const std::string& bytes) {
  Context& c = *context_;
  TextBufferRef doc = c.doc();
  std::string all = bytes + "\r";
  for (size_t i = 0; i < all.size(); ++i) c.d.setByte(uint32_t(doc.start() + i), uint8_t(all[i]));
  c.d.setByte(uint32_t(doc.start() + all.size()), 0);
  doc.setEnd(Pos(doc.start() + all.size()));
  relayoutAll(c);
}

std::string EngineFixture::text() const {
  TextBufferRef doc = context_->doc();
  std::string s;
  for (uint32_t p = doc.start(); p < doc.end(); ++p) s += char(machine_->data.byte(p));
  return s;
}

std::string EngineFixture::row(int r) const { return lineOf(screenText(machine_->display, kRomFont), r); }
std::string EngineFixture::marks(int r) const { return lineOf(screenText(machine_->display, kRomFont), 26 + r); }

std::string cells(const std::string& row, int column, int count) {
  std::vector<char32_t> all = decodeUtf8(row);
  std::string out;
  for (int i = column; i < column + count && i < int(all.size()); ++i) out += utf8(all[size_t(i)]);
  return out;
}

std::string crText(const std::string& s) {
  std::string out = s;
  for (char& ch : out)
    if (ch == '\n') ch = '\r';
  return out;
}
