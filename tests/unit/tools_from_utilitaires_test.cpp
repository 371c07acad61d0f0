// utilitaires starting the package's own reglo and glyphor from its menu:
// each runs headless on a key script of its own, writes its file in drive
// A's folder, and utilitaires shows its menu again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "frontends/host/run_host.h"
#include "support/test_machine.h"
#include "utilities/run_utilities.h"

namespace {

namespace fs = std::filesystem;

// Stands in drive A for GLYPHOR.EXE or REGLO.EXE: the real program, run
// headless on its keys.
void installTool(const fs::path& driveA, const std::string& name, const std::string& program, const std::string& keys) {
  std::ofstream(driveA / (name + ".keys")) << keys;
  fs::path script = driveA / name;
  std::ofstream(script) << "#!/bin/sh\nexec '" << program << "' --front=headless --keys=" << name
                        << ".keys --data-dir='" << ALMADRIN_DATA_DIR << "'\n";
  ::chmod(script.c_str(), 0755);
}

std::string rowOf(const std::string& screen, int r) {
  std::istringstream in(screen);
  std::string line;
  for (int i = 0; i <= r; ++i) std::getline(in, line);
  return line;
}

TEST(ToolsFromUtilitaires, ConfigurationAndCharacterEditorRunAndGiveTheScreenBack) {
  TempFolder work;
  fs::path driveA = work.path() / "A";
  fs::create_directories(driveA);
  // reglo: the layout of utilitaires, the page width 30, saved, then Esc and yes.
  installTool(driveA, "reglo", REGLO, "{Enter}{Down}{Down}{Enter}30{Enter}{F10}{screen:reglo.screen}{Esc}O");
  // glyphor: glyph 130 cleared, saved, then Esc.
  installTool(driveA, "glyphor", GLYPHOR, "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Right}{Right}{Enter}E{Enter}{F10}{Esc}");
  std::ofstream(work.path() / "keys") << "{Down}{Down}{Down}{Enter}{Down}{Down}{Enter}";
  std::vector<std::string> args = {"utilitaires", "--front=headless", "--keys=" + (work.path() / "keys").string(),
                                   "--screen=" + (work.path() / "screen.txt").string(), "--drive=A=" + driveA.string(),
                                   std::string("--data-dir=") + ALMADRIN_DATA_DIR};
  std::vector<char*> argv;
  for (auto& s : args) argv.push_back(s.data());
  EXPECT_EQ(runHost(int(argv.size()), argv.data(), {editionUtilities(), [](Context& c) { startUtilities(c); }}), 0);

  std::ifstream settings(driveA / "REGLAGE.VAR", std::ios::binary);
  std::string record((std::istreambuf_iterator<char>(settings)), {});
  ASSERT_EQ(record.size(), 1764u);
  EXPECT_EQ(uint8_t(record[1584 + 10]), 30);  // the page width of savedDocument in the 1764-byte layout
  std::ifstream glyphs(driveA / "GLYPHES.TAB", std::ios::binary);
  std::string table((std::istreambuf_iterator<char>(glyphs)), {});
  ASSERT_EQ(table.size(), 2048u);
  EXPECT_EQ(table.substr(130 * 8, 8), std::string(8, '\0'));

  std::ifstream reglo(driveA / "reglo.screen");
  std::string regloScreen((std::istreambuf_iterator<char>(reglo)), {});
  EXPECT_NE(rowOf(regloScreen, 21).find("REGLAGE.VAR POUR editeur101 ET utilitaires"), std::string::npos) << regloScreen;

  std::ifstream back(work.path() / "screen.txt");
  std::string screen((std::istreambuf_iterator<char>(back)), {});
  EXPECT_EQ(rowOf(screen, 0), std::string(40, ' '));
  EXPECT_EQ(rowOf(screen, 3), " │ ► EDITEUR D'AIDE           │         ");
  EXPECT_EQ(rowOf(screen, 6), " │   CONFIGURATION            │         ");
}

}  // namespace
