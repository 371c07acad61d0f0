// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// reglo on the engine: the configuration screens over REGLAGE.VAR of drive A.
#pragma once

#include <string_view>

#include "app/context.h"

// reglo's own edition: editeur's record and areas, under its own name. The
// record being edited lies in the text area, in the layout chosen on screen.
const Edition& editionReglo();
// The edition of the program of that name (editeur, editeur101,
// utilitaires), or nothing.
const Edition* programNamed(std::string_view name);
// Reads REGLAGE.VAR and runs the screens until Esc ends the program. caller:
// the program that started reglo, whose layout a new file takes and whose
// misreading of the file written is asked about; nothing when started alone.
[[noreturn]] void startReglo(Context& c, const Edition* caller);
