#include "support/test_machine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "app/startup.h"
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

EditorRun::EditorRun(const std::string& keyScript, RunOptions options) {
  KeyScript script = parseKeyScript(keyScript);
  if (!script.error.empty()) ADD_FAILURE() << script.error;
  keyboard_ = std::make_unique<ScriptKeyboard>(std::move(script), kRomFont);
  machine_ = std::make_unique<Machine>(*keyboard_);
  keyboard_->attach(*machine_);
  machine_->dos.mapDrive('A', driveA_.path());
#ifdef ALMADRIN_DATA_DIR
  if (options.withData) machine_->dos.setDataDirectory(ALMADRIN_DATA_DIR);
#endif
  if (options.withSettings) driveA_.write("REGLAGE.VAR", options.settings);
  if (options.setup) options.setup(*machine_);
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

std::string crText(const std::string& s) {
  std::string out = s;
  for (char& ch : out)
    if (ch == '\n') ch = '\r';
  return out;
}
