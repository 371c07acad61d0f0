// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A browser has no host programs to start: utilitaires skips GLYPHOR.EXE
// and REGLO.EXE, as it does on a host where they cannot be found.
#include "platform/dos.h"

bool Dos::startProgram(const std::string&) { return false; }
