// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// glyphor: the character-shape editor, making and changing GLYPHES.TAB on
// its screen or from the command line.
#include <algorithm>
#include <iostream>

#include "frontends/front_ends.h"
#include "frontends/host/host_options.h"
#include "frontends/host/install_paths.h"
#include "frontends/host/run_host.h"
#include "glyphor/command_line.h"
#include "glyphor/glyphor_program.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (std::find(args.begin(), args.end(), "--help") != args.end()) {
    std::cout << glyphorUsage() << hostUsage("glyphor");
    return 0;
  }
  std::filesystem::path dataDirectory = installedDataDirectories().front();
  for (const auto& a : args)
    if (a.rfind("--data-dir=", 0) == 0) dataDirectory = a.substr(11);
  if (isGlyphorCommandLine(args)) return runGlyphorCommandLine(args, dataDirectory, std::cout, std::cerr);
  return runHost(argc, argv, {editionGlyphor(), [](Context& c) { startGlyphor(c); }}, makeFrontEnd);
}
