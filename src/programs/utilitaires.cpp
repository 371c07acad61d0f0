// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// utilitaires: the maintenance program, editing help and dictionary files
// and starting the character-shape editor and the configuration program.
#include <cstdlib>

#include "frontends/front_ends.h"
#include "frontends/host/run_host.h"
#include "utilities/run_utilities.h"
#include "utilities/start_tool.h"

int main(int argc, char** argv) {
  // The programs it starts learn which program they serve: reglo then
  // makes and edits utilitaires' settings layout.
  ::setenv(kCallerVariable, "utilitaires", 1);
  return runHost(argc, argv, {editionUtilities(), [](Context& c) { startUtilities(c); }}, makeFrontEnd);
}
