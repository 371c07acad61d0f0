// Runs every scenario folder under tests/scenarios/<program>/<area>/<name>/
// through the whole program, headless, in-process:
//   keys            the key script (required)
//   args            extra host options, one per line (optional)
//   REGLAGE.VAR     settings file placed on drive A (optional)
//   drives/X/...    input files of drive X (optional; A is a fresh folder)
//   no-data         when present, the programs' own data files are not found
//   screen.txt      expected final screen text (optional)
//   files/X/NAME    expected files of drive X after the run (optional)
//   printer.bin     expected printer bytes (optional)
//   exit-code       expected exit code (optional, default 0)
// With ALMADRIN_UPDATE=1 the expected screen.txt and printer.bin are
// written from the run instead of compared.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/startup.h"
#include "frontends/host/run_host.h"
#include "glyphor/glyphor_program.h"
#include "reglo/reglo_program.h"
#include "support/test_machine.h"
#include "utilities/run_utilities.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> scenarios() {
  std::vector<fs::path> found;
  for (const auto& e : fs::recursive_directory_iterator(SCENARIO_ROOT))
    if (e.is_regular_file() && e.path().filename() == "keys") found.push_back(e.path().parent_path());
  std::sort(found.begin(), found.end());
  return found;
}

const Program& programFor(const std::string& name) {
  static const Program editeur{edition102(), [](Context& c) { startEditor(c); }};
  static const Program editeur101{edition101(), [](Context& c) { startEditor(c); }};
  static const Program utilitaires{editionUtilities(), [](Context& c) { startUtilities(c); }};
  static const Program reglo{editionReglo(), [](Context& c) { startReglo(c, nullptr); }};
  static const Program glyphor{editionGlyphor(), [](Context& c) { startGlyphor(c); }};
  if (name == "reglo") return reglo;
  if (name == "glyphor") return glyphor;
  if (name == "editeur") return editeur;
  if (name == "editeur101") return editeur101;
  if (name == "utilitaires") return utilitaires;
  throw std::runtime_error("no program " + name);
}

// A line diff that is short enough to read in a test log.
std::string diff(const std::string& expected, const std::string& actual) {
  std::istringstream e(expected), a(actual);
  std::string el, al, out;
  for (int n = 1;; ++n, el.clear(), al.clear()) {
    // Both read on every line, so that the longer one's extra lines show.
    bool moreExpected = bool(std::getline(e, el));
    bool moreActual = bool(std::getline(a, al));
    if (!moreExpected && !moreActual) break;
    if (el != al) out += "line " + std::to_string(n) + "\n  expected: [" + el + "]\n  actual:   [" + al + "]\n";
  }
  return out;
}

class Scenario : public testing::TestWithParam<fs::path> {};

TEST_P(Scenario, Runs) {
  const fs::path dir = GetParam();
  const fs::path rel = fs::relative(dir, SCENARIO_ROOT);
  const std::string program = rel.begin()->string();
  TempFolder work;
  fs::path driveA = work.path() / "A";
  fs::create_directories(driveA);
  std::vector<std::string> args = {program,
                                   "--front=headless",
                                   "--keys=" + (dir / "keys").string(),
                                   "--screen=" + (work.path() / "screen.txt").string(),
                                   "--printer=" + (work.path() / "printer.bin").string(),
                                   "--drive=A=" + driveA.string()};
  args.push_back(fs::exists(dir / "no-data") ? "--data-dir=" + (work.path() / "none").string()
                                             : std::string("--data-dir=") + ALMADRIN_DATA_DIR);
  if (fs::exists(dir / "REGLAGE.VAR")) fs::copy_file(dir / "REGLAGE.VAR", driveA / "REGLAGE.VAR");
  if (fs::exists(dir / "drives")) {
    for (const auto& d : fs::directory_iterator(dir / "drives")) {
      fs::path target = work.path() / d.path().filename();
      fs::copy(d.path(), target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
      std::string letter = d.path().filename().string();
      if (letter != "A") args.push_back("--drive=" + letter + "=" + target.string());
    }
  }
  if (fs::exists(dir / "args")) {
    std::istringstream in(slurp(dir / "args"));
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) args.push_back(line);
  }
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  int code = runHost(int(argv.size()), argv.data(), programFor(program));

  int expectedCode = fs::exists(dir / "exit-code") ? std::stoi(slurp(dir / "exit-code")) : 0;
  EXPECT_EQ(code, expectedCode);
  bool update = std::getenv("ALMADRIN_UPDATE") != nullptr;
  std::string screen = slurp(work.path() / "screen.txt");
  if (update) {
    std::ofstream(dir / "screen.txt", std::ios::binary) << screen;
  } else if (fs::exists(dir / "screen.txt")) {
    std::string expected = slurp(dir / "screen.txt");
    if (screen != expected) {
      std::ofstream(dir / "screen.txt-ACTUAL", std::ios::binary) << screen;
      ADD_FAILURE() << "screen differs (written to screen.txt-ACTUAL):\n" << diff(expected, screen);
    }
  }
  std::string printer = slurp(work.path() / "printer.bin");
  if (update && !printer.empty()) std::ofstream(dir / "printer.bin", std::ios::binary) << printer;
  if (!update && fs::exists(dir / "printer.bin")) {
    EXPECT_EQ(printer, slurp(dir / "printer.bin")) << "printer bytes";
  }
  if (fs::exists(dir / "files")) {
    for (const auto& f : fs::recursive_directory_iterator(dir / "files")) {
      if (!f.is_regular_file()) continue;
      fs::path r = fs::relative(f.path(), dir / "files");
      fs::path actual = work.path() / r;
      EXPECT_TRUE(fs::exists(actual)) << r << " was not written";
      if (fs::exists(actual)) {
        EXPECT_EQ(slurp(actual), slurp(f.path())) << r << " differs";
      }
    }
  }
}

std::string scenarioName(const testing::TestParamInfo<fs::path>& info) {
  std::string name = fs::relative(info.param, SCENARIO_ROOT).string();
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(All, Scenario, testing::ValuesIn(scenarios()), scenarioName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Scenario);

}  // namespace
