// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Starting one of the package's external programs.
#pragma once

#include "app/context.h"

// The environment variable that names the program to the tools it starts
// (reglo takes that program's settings layout).
constexpr const char* kCallerVariable = "ALMADRIN_CALLER";

// Gives the display back, runs the program named (a constant of the
// program, such as "GLYPHOR.EXE") until it ends, then prepares the display
// and the character shapes again. False when the program could not be found
// or started (the host has said why).
bool startTool(Context& c, const char* programName);
