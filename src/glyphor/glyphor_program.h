// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// glyphor on the engine: the character-shape editor over GLYPHES.TAB of
// drive A.
#pragma once

#include "app/context.h"

// glyphor's own edition: editeur's record and areas, under its own name.
// The table being edited lies in the text area.
const Edition& editionGlyphor();
// Takes the table in force and runs the editor until Esc ends the program.
[[noreturn]] void startGlyphor(Context& c);
