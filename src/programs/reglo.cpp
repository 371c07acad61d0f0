// reglo: the configuration program, making and changing REGLAGE.VAR on its
// screens or from the command line.
#include <algorithm>
#include <iostream>

#include "frontends/host/host_options.h"
#include "reglo/command_line.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (std::find(args.begin(), args.end(), "--help") != args.end()) {
    std::cout << commandLineUsage() << hostUsage("reglo");
    return 0;
  }
  if (isCommandLine(args)) return runCommandLine(args, std::cout, std::cerr);
  std::cerr << "reglo: try --help\n";
  return 2;
}
