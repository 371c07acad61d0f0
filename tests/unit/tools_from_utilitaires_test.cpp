// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// utilitaires as installed, starting the package's reglo and glyphor from
// its menu: the programs side by side in a bin folder (each tool the real
// program, run headless on a key script of its own), a folder of documents
// as drive A, and PATH holding only the system's folders. What the tools
// write there, what the programs then show, and which program is run when
// the documents' folder holds one of the same name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "support/test_machine.h"

namespace {

namespace fs = std::filesystem;

std::string rowOf(const std::string& screen, int r) {
  std::istringstream in(screen);
  std::string line;
  for (int i = 0; i <= r; ++i) std::getline(in, line);
  return line;
}

void writeScript(const fs::path& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  ::chmod(path.c_str(), 0755);
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

class Installed {
 public:
  Installed() {
    fs::create_directories(bin());
    fs::create_directories(driveA());
    std::error_code ec;
    fs::create_hard_link(UTILITAIRES, bin() / "utilitaires", ec);
    if (ec) fs::copy_file(UTILITAIRES, bin() / "utilitaires");
  }
  fs::path bin() const { return work_.path() / "bin"; }
  fs::path driveA() const { return work_.path() / "A"; }
  std::string read(const std::string& name) const { return work_.read(name); }

  // A tool beside utilitaires: the real program, headless on its keys, its
  // last screen kept as NAME.screen.
  void tool(const std::string& name, const std::string& program, const std::string& keys) const {
    work_.write(name + ".keys", keys);
    fs::path at = work_.path();
    writeScript(bin() / name, "exec '" + program + "' --front=headless --keys=" + quoted(at / (name + ".keys")) +
                                  " --screen=" + quoted(at / (name + ".screen")) + " --data-dir='" + ALMADRIN_DATA_DIR +
                                  "'");
  }

  struct Run {
    int status;
    std::string screen, errors;
  };
  // utilitaires on its keys, in drive A's folder.
  Run utilitaires(const std::string& keys, const std::string& options = "") const {
    work_.write("keys", keys);
    fs::path at = work_.path();
    std::string command = "cd " + quoted(driveA()) + " && PATH=/usr/bin:/bin " + quoted(bin() / "utilitaires") +
                          " --front=headless --keys=" + quoted(at / "keys") + " --screen=" + quoted(at / "screen.txt") +
                          " --data-dir='" + ALMADRIN_DATA_DIR + "' " + options + " 2>" + quoted(at / "errors");
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, work_.read("screen.txt"), work_.read("errors")};
  }

 private:
  TempFolder work_;
};

const std::string kCharacterEditor = "{Down}{Down}{Enter}", kConfiguration = "{Down}{Down}{Down}{Enter}";

// The settings made from utilitaires are utilitaires' own: with them
// utilitaires and editeur101 start as they should (a file of editeur's
// layout would leave utilitaires' menu unseen), and leaving reglo after the
// save asks nothing.
TEST(ToolsFromUtilitaires, ConfigurationSavesTheLayoutThatUtilitairesAndEditeur101Read) {
  Installed installed;
  // The tabulation 3 (the fifth row), saved, then Esc.
  installed.tool("reglo", REGLO, "{Down}{Down}{Down}{Down}{Enter}3{Enter}{F10}{screen:saved.txt}{Esc}");
  Installed::Run run = installed.utilitaires(kConfiguration);
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(rowOf(run.screen, 6), " │   CONFIGURATION            │         ");

  std::ifstream savedScreen(installed.driveA() / "saved.txt");
  std::string saved((std::istreambuf_iterator<char>(savedScreen)), {});
  EXPECT_EQ(rowOf(saved, 0).substr(0, 22), "REGLAGE.VAR ENREGISTRE") << saved;
  EXPECT_EQ(rowOf(saved, 19).substr(0, 58), " REGLAGE.VAR POUR editeur101 ET utilitaires (1764 OCTETS) ");
  EXPECT_EQ(installed.read("reglo.screen").find("QUITTER"), std::string::npos) << "left at once";
  std::ifstream in(installed.driveA() / "REGLAGE.VAR", std::ios::binary);
  std::string file((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(file.size(), 1764u);

  Installed::Run again = installed.utilitaires("");
  EXPECT_EQ(rowOf(again.screen, 0), "UTILITAIRES           V 1.02 10/06/87   ");
  EXPECT_EQ(rowOf(again.screen, 3), " │ ► EDITEUR D'AIDE           │         ");
  EXPECT_EQ(rowOf(again.screen, 26), std::string(37, 'I') + std::string(3, ' ')) << "the title in inverse";
  RunOptions editeur101;
  editeur101.settings = file;
  editeur101.withSettings = true;
  editeur101.edition = &edition101();
  EditorRun started("", editeur101);
  EXPECT_EQ(cells(started.row(0), 0, 10), "L'ALMADRIN");
  EditorRun typed("{Tab}x", editeur101);
  EXPECT_EQ(typed.text(), "   x\r");
}

TEST(ToolsFromUtilitaires, TheCharacterEditorSavesItsTableInDriveA) {
  Installed installed;
  // Glyph 130 cleared, saved, then Esc.
  installed.tool("glyphor", GLYPHOR,
                 "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Right}{Right}{Enter}E{Enter}{F10}{Esc}");
  Installed::Run run = installed.utilitaires(kCharacterEditor);
  EXPECT_EQ(run.status, 0) << run.errors;
  std::ifstream glyphs(installed.driveA() / "GLYPHES.TAB", std::ios::binary);
  std::string table((std::istreambuf_iterator<char>(glyphs)), {});
  ASSERT_EQ(table.size(), 2048u);
  EXPECT_EQ(table.substr(130 * 8, 8), std::string(8, '\0'));
  EXPECT_EQ(rowOf(run.screen, 0), std::string(40, ' '));
  EXPECT_EQ(rowOf(run.screen, 5), " │   EDITEUR DE CARACTERES    │         ");
}

// A folder of documents from someone else may hold a program named reglo:
// it runs only when the user asks for tools from drive A's folder.
TEST(ToolsFromUtilitaires, ToolsAreFoundBesideTheProgramAndInTheDocumentsOnlyWhenAsked) {
  const struct {
    const char* name;
    bool beside;
    const char* options;
    const char* ran;  // RAN.TXT as the tool run leaves it; empty when none ran
  } cases[] = {
      {"beside the program", true, "", "beside\n"},
      {"the documents' own when asked", true, "--tools-from-drive", "planted\n"},
      {"none beside: none run", false, "", ""},
  };
  for (const auto& k : cases) {
    Installed installed;
    writeScript(installed.driveA() / "reglo", "echo planted > RAN.TXT");
    if (k.beside) writeScript(installed.bin() / "reglo", "echo beside > RAN.TXT");
    Installed::Run run = installed.utilitaires(kConfiguration, k.options);
    std::ifstream in(installed.driveA() / "RAN.TXT");
    std::string ran((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(ran, k.ran) << k.name;
    if (*k.ran) {
      EXPECT_EQ(run.errors, "") << k.name;
      EXPECT_EQ(rowOf(run.screen, 0), std::string(40, ' ')) << k.name;
      continue;
    }
    EXPECT_EQ(run.errors,
              "utilitaires: REGLO.EXE was not started: no reglo nor reglo.exe in " + installed.bin().string() +
                  " (the program's folder) or along PATH; drive A's folder is looked in only when asked for\n")
        << k.name;
    EXPECT_EQ(rowOf(run.screen, 0), "IMPOSSIBLE DE LANCER REGLO.EXE          ") << k.name;
    EXPECT_EQ(rowOf(run.screen, 6), " │   CONFIGURATION            │         ") << k.name;
  }
}

}  // namespace
