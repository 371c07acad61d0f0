// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Where an installed program finds what it ships with: everything is found
// relative to the program's own file, so that an installed tree can be moved
// as a whole and the build tree (laid out the same way) works uninstalled.
#pragma once

#include <filesystem>
#include <vector>

// The folder of the running program's executable; empty if it cannot be told.
std::filesystem::path executableDirectory();
// The folder the front-end and image modules are loaded from.
std::filesystem::path moduleDirectory();
// The data folders searched for the programs' own files when the working
// directory lacks them, in order: the package's share/almadrin beside the
// program, then almadrin/ in each absolute folder of XDG_DATA_DIRS
// (/usr/local/share and /usr/share when it is unset or empty).
std::vector<std::filesystem::path> installedDataDirectories();
