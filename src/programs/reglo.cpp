// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// reglo: the configuration program, making and changing REGLAGE.VAR on its
// screens or from the command line.
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "frontends/front_ends.h"
#include "frontends/host/host_options.h"
#include "frontends/host/run_host.h"
#include "reglo/command_line.h"
#include "reglo/reglo_program.h"
#include "utilities/start_tool.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (std::find(args.begin(), args.end(), "--help") != args.end()) {
    std::cout << commandLineUsage() << hostUsage("reglo");
    return 0;
  }
  if (isCommandLine(args)) return runCommandLine(args, std::cout, std::cerr);
  // utilitaires names itself to the programs it starts (see utilitaires.cpp).
  const char* caller = std::getenv(kCallerVariable);
  static const Edition* callerEdition = caller ? programNamed(caller) : nullptr;
  return runHost(argc, argv, {editionReglo(), [](Context& c) { startReglo(c, callerEdition); }}, makeFrontEnd);
}
