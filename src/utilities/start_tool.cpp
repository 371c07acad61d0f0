// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "utilities/start_tool.h"

#include "app/startup.h"
#include "screen/character_screen.h"

#include "app/no_host.h"

bool startTool(Context& c, const char* programName) {
  // Setting a mode clears the screen: take the cursor block off first, so
  // that the layer never believes it is still drawn there.
  suppressCursor(c);
  restoreMode(c);
  bool started = c.m.dos.startProgram(programName);
  // A host program cannot leave this display in its graphics mode with the
  // program's shapes, as a DOS tool would: prepare both again.
  setMode(c, startMode(c));
  return started;
}
