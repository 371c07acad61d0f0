// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The file a kept text goes to, written with async-signal-safe calls alone
// so that the rescue after a crash keeps it as the normal end does.
// Drive A's folder comes first, under RECUP.TXT, RECUP1.TXT... RECUP999.TXT.
// When it cannot take the text (read-only, full, gone, not the user's, or
// every one of those names taken), the first state folder that can
// (state_folder.h) takes it under a name stamped with the time, in UTC:
// RECUP-20270102-235304.TXT, then -2, -3... within one second.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "frontends/host/state_folder.h"

constexpr int kMostRecoveryNames = 1000;  // RECUP.TXT to RECUP999.TXT

// Where a text may go, prepared beforehand.
struct KeptTextPlaces {
  static constexpr int kMost = 4;
  char folders[kMost][kLongestStateFolder];  // drive A's first, then the fallbacks
  int count = 0;
};
// Drive A's folder, then the state folders (those with names too long left
// out).
KeptTextPlaces keptTextPlaces(const std::filesystem::path& driveA, const std::vector<std::filesystem::path>& fallbacks);

// Where the text went, or why it went nowhere.
struct KeptTextFile {
  char path[kLongestStateFolder + 40] = "";
  int place = -1;       // the folder that took it, -1 for none
  int driveAError = 0;  // why drive A did not (an errno; EEXIST: every name taken)
  int lastError = 0;    // why the last state folder tried did not, when none did
};

// Writes the bytes to a new file (never over one). `takenOnDriveA`, when
// given, marks the RECUP numbers drive A already shows in any case.
KeptTextFile writeKeptText(const KeptTextPlaces& places, const uint8_t* bytes, size_t size,
                           const bool* takenOnDriveA = nullptr);

// What standard error and the screen say of it, in one line after the
// program's name: "editeur: the text was kept in ...". Returns the length.
size_t keptTextReport(const KeptTextFile& kept, const char* program, char* out, size_t room);
