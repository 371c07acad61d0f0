// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Puts the terminal back as it was found when the run cannot end normally
// (a crash signal, an engine stuck after a stop signal): the host's rescue
// writes the reset strings prepared beforehand and restores the saved
// terminal modes, with async-signal-safe calls only.
#pragma once

#include <termios.h>

#include <string>

void armCrashRestore(const termios& original, const std::string& resetSequence);
void disarmCrashRestore();
