// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// editeur101: the word processor, edition 1.01.
#include "app/startup.h"
#include "frontends/front_ends.h"
#include "frontends/host/run_host.h"
#include "print/print_commands.h"

int main(int argc, char** argv) {
  return runHost(argc, argv, {edition101(), [](Context& c) { startEditor(c); }, true, printDocument}, makeFrontEnd);
}
