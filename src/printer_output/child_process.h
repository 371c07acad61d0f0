// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Runs a host command (the system's lp and lpstat) without a shell: its
// arguments go to it as they are. Standard input gets the given bytes;
// standard output and error come back together.
#pragma once

#include <chrono>
#include <string>
#include <vector>

struct CommandResult {
  bool started = false;
  int exitCode = -1;  // -1 when it was killed or did not end in time
  std::string output;
};

CommandResult runCommand(const std::vector<std::string>& argv, const std::string& input,
                         std::chrono::milliseconds timeout);
// The executable that PATH gives for a name, or empty.
std::string findOnPath(const std::string& name);
