// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// reglo's command-line form, for scripts and for people who prefer it:
//   reglo --show [FILE]
//   reglo [--layout=3766|1764] [--no-backup] --set NAME=VALUE... [FILE]
// FILE is REGLAGE.VAR in the working directory unless given; the version a
// save replaces is kept beside it, as the screens' saves keep it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// True when the arguments ask for the command-line form rather than the
// screens.
bool isCommandLine(const std::vector<std::string>& args);
// Runs it; the exit code: 0 done, 1 refused (the file untouched), 2 a bad
// command line.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
std::string commandLineUsage();
