// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The last way out, for runs that cannot reach the host's normal end: a
// crash signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT), a display that
// went away under the window system's feet, or an engine that does not
// come back after a stop signal. The rescue puts the terminal back and
// keeps the main text (on drive A, or in a state folder) from the data
// space as it stands, with async-signal-safe calls only. The text is kept
// once: by the normal end or by the rescue, whichever claims it first.
#pragma once

#include <array>
#include <string>

#include "frontends/host/kept_text_file.h"

class DataSpace;
class KnownContents;
struct KeptTextPlaces;
struct TextPlace;

// Prepares the rescue of the text of `data` (unless `known` says a file
// holds it) into `places`, and installs the crash handlers, which rescue and
// let the signal take its course; disarming puts the previous handlers back.
void armRescue(const DataSpace& data, const KnownContents& known, const TextPlace& place, const KeptTextPlaces& places,
               const std::string& programName);
void disarmRescue();

// The RECUP numbers drive A shows in any case (recoveryNamesTaken), which
// the rescue passes over, since it cannot list a folder: told once armed
// and after each change the program makes to its drives.
void noteRecoveryNamesTaken(const std::array<bool, kMostRecoveryNames>& taken);

// A front-end that changes the terminal names how to put it back
// (async-signal-safe); nullptr when there is nothing to do any more.
void setTerminalRestore(void (*restore)());

// Puts the terminal back and keeps the text unless it was already kept.
void rescue();

// True for the first caller only while the rescue is armed: that one keeps
// the text.
bool claimTextKeeping();
