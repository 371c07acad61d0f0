// Starting one of the package's external programs.
#pragma once

#include "app/context.h"

// Gives the display back, runs the program named (a constant of the
// program, such as "glyphor.exe") until it ends, then prepares the display
// and the character shapes again. A program that cannot be found or started
// is not reported.
void startTool(Context& c, const char* programName);
