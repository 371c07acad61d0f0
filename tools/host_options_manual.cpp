// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Writes the manual pages' OPTIONS section (scdoc) from the host options'
// table, to the file named, or to standard output.
#include <fstream>
#include <iostream>

#include "frontends/host/host_option_table.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: host_options_manual [OUT.scd]\n";
    return 2;
  }
  if (argc == 1) return std::cout << hostOptionManual() ? 0 : 1;
  std::ofstream out(argv[1], std::ios::binary);
  out << hostOptionManual();
  return out.close(), out ? 0 : 1;
}
