// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The notice of kept texts: while a recovery file lies on drive A (RECUP.TXT,
// RECUP1.TXT...) or in a state folder (RECUP-20270102-235304.TXT...) and
// has not been loaded since it was written, each start says so. A state
// folder that holds such files is given a drive for the run, so that
// "Ramener un fichier" loads them as any file. A load is remembered by a
// hidden file beside it, .RECUP.TXT.loaded, whose time must not be older
// than the recovery file's.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/dos_names.h"

// The recovery files of the folder not loaded since they were written,
// with the DOS names they show under.
std::vector<HostEntry> unloadedRecoveryFiles(const std::filesystem::path& folder);

// Kept texts of one folder, and the drive it is ('\0' for none).
struct KeptTexts {
  char drive;
  std::filesystem::path folder;
  std::vector<HostEntry> files;
};
// What the start says of them, in one line; empty when there are none.
std::string recoveryNotice(const std::vector<KeptTexts>& kept);
// After a run: those of `kept` that the program read count as loaded.
void markLoaded(const std::vector<KeptTexts>& kept, const std::set<std::filesystem::path>& read);
