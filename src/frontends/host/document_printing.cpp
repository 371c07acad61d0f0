// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/host/document_printing.h"

#include <iostream>

#include "frontends/host/document_argument.h"
#include "frontends/host/document_title.h"
#include "frontends/host/printable_text.h"
#include "frontends/host/state_folder.h"
#include "platform/rom_font.h"

namespace fs = std::filesystem;

// Prints documents one by one with no front-end, each loaded into a machine of its own.
// printDocuments settles the destination, opens one PrinterConnection for the whole run and lends
// it to printOne for each path; a document that fails is reported and the next still goes. Jobs
// can still be on their way after the last document, so finishPrinting runs before the failures
// are counted.
std::vector<fs::path> printKeepFolders() {
  std::vector<fs::path> folders;
  for (const fs::path& folder : stateFolders()) folders.push_back(folder / "print");
  return folders;
}

void finishPrinting(PrinterConnection& printing, const std::string& program) {
  // The second only decides whether the user is told of the delay; finish() follows either way.
  if (!printing.waitFor(std::chrono::seconds(1)))
    std::cerr << program << ": waiting for the print jobs still on their way\n";
  printing.finish();
}

namespace {

// Why the document could not be printed, or empty once its job is handed on.
std::string printOne(const std::string& path, const HostOptions& options, const Program& program,
                     PrinterConnection& printing) {
  HostOptions one = options;
  one.documentPath = path;
  std::string error;
  auto dosName = documentDosName(one, error);
  if (!dosName) return error;
  std::error_code e;
  if (!fs::is_regular_file(path, e)) return "there is no file " + path;
  ScriptKeyboard keys(KeyScript{}, kRomFont);  // a question the print asks ends it
  // A new machine for each document, so nothing one leaves in memory reaches the next.
  Machine machine(keys);
  prepareDos(machine.dos, one, dataDirectoriesFor(one, program.edition), *dosName);
  printing.attach(machine.printer, documentTitle(machine, program.edition));
  // The connection counts jobs over the whole run, so only a change shows that this document made
  // one: 2 before and 2 after means none.
  size_t before = printing.jobs();
  bool loaded = false;
  try {
    Context context(machine, program.edition);
    // When HostExit is thrown the assignment never happens, so loaded stays false and the document
    // is reported as not loaded.
    loaded = program.print(context);
  } catch (const HostExit&) {
  }
  if (!loaded) return "it could not be loaded whole (too long for the text area, or a disk problem)";
  if (printing.jobs() == before) return "the printer is not ready";
  return "";
}

}  // namespace

int printDocuments(const HostOptions& options, const Program& program) {
  const std::string name = program.edition.programName;
  auto tell = [&name](const std::string& line) { std::cerr << name << ": " << line << "\n"; };
  // Dereferenced unchecked: options.paper must be a name paperNamed knows, which the --paper
  // option makes sure of.
  printer_render::Paper paper = *printer_render::paperNamed(options.paper);
  std::string error;
  auto destination = chooseDestination(options.printer, true, paper, error);
  if (!destination) {
    tell(error);
    return 2;
  }
  PrinterConnection printing(*destination, paper, printKeepFolders(), makeStateFolder, tell);
  size_t unprinted = 0;
  for (const std::string& path : options.printPaths) {
    std::string why = printOne(path, options, program, printing);
    if (why.empty()) continue;
    ++unprinted;
    tell(printableText("'" + path + "' is not printed: " + why));
  }
  finishPrinting(printing, name);
  return unprinted == 0 && printing.failed() == 0 ? 0 : 1;
}
