// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Renders a saved printer byte stream (editeur --printer=raw:OUT.prn, or
// any 9-needle ESC/P driver's output) to a PDF, as a 9-needle printer
// would print it on fanfold paper.
#include <cstdio>
#include <string>
#include <vector>

#include "frontends/host/host_files.h"
#include "frontends/host/version.h"
#include "platform/rom_font.h"
#include "printer_render/escp_printer.h"
#include "printer_render/pdf_writer.h"

namespace {

// Returning the exit status lets main end with `return usage()`. Status 2 marks a command line
// that was not accepted, --help included, while 1 marks a failed read or write.
int usage() {
  std::fprintf(stderr,
               "usage: almadrin-print [--paper=letter|a4] PRINTER.prn OUT.pdf\n"
               "Renders the bytes sent to a 9-needle ESC/P printer as the pages it would\n"
               "print, on US Letter fanfold (the default) or A4; '-' reads standard input.\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  printer_render::Paper paper = printer_render::kLetter;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // rfind with start 0 can match only at the beginning, so this is a prefix test; substr(8) then
    // skips the 8 characters of "--paper=".
    if (arg.rfind("--paper=", 0) == 0) {
      auto named = printer_render::paperNamed(arg.substr(8));
      if (!named) return usage();
      paper = *named;
    } else if (arg == "--version") {
      std::fputs(versionLine("almadrin-print").c_str(), stdout);
      return 0;
    } else if (arg == "--help" || arg == "-h" || (arg.size() > 1 && arg[0] == '-' && arg != "-")) {
      return usage();
    } else {
      // A lone "-" lands here too, since the option test above lets it through as a file name.
      files.push_back(arg);
    }
  }
  if (files.size() != 2) return usage();
  std::string error;
  // Only the input gives "-" a special meaning; as the second name it is passed on unchanged as
  // the output path.
  auto bytes = readHostFile(files[0] == "-" ? "/dev/stdin" : files[0], kLongestHostFile, &error);
  if (!bytes) {
    std::fprintf(stderr, "almadrin-print: %s\n", error.c_str());
    return 1;
  }
  auto sheets = printer_render::printJob(*bytes, paper, kRomFont);
  std::string pdf = printer_render::writePdf(sheets, files[0]);
  if (!writeHostFileAtomically(files[1], {pdf.begin(), pdf.end()}, error)) {
    std::fprintf(stderr, "almadrin-print: %s\n", error.c_str());
    return 1;
  }
  // Truncation is a warning, not a failure: the PDF is already written by now, and the exit status
  // stays 0.
  if (sheets.truncated)
    std::fprintf(stderr, "almadrin-print: the job runs past %zu pages; the rest is left out\n",
                 printer_render::kMaxSheets);
  std::printf("%zu page%s\n", sheets.sheets.size(), sheets.sheets.size() == 1 ? "" : "s");
  return 0;
}
