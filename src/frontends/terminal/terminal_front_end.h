// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The terminal front-end (ncursesw): the screen as characters, keys read
// through curses, the beep as the terminal bell. The terminal is put back
// as it was on every way out: the program's end, a stop signal, a crash.
// With a key script, its keys come first and the keyboard takes over.
#pragma once

#include "frontends/host/front_end.h"

std::unique_ptr<FrontEnd> makeTerminalFrontEnd(const HostOptions& options, std::string& error);
