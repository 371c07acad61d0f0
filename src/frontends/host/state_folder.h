// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Where the programs keep what belongs to the user rather than to a
// document folder (texts kept when a drive could not take them, say): the
// state folder of the XDG base directory rules.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

// The folders to try, best first: $XDG_STATE_HOME/almadrin when that is an
// absolute path, ~/.local/state/almadrin when HOME is, then almadrin-UID in
// the temporary folder ($TMPDIR, else /tmp). None of them is made here.
std::vector<std::filesystem::path> stateFolders();
// The first of them: the user's state folder.
std::filesystem::path stateFolder();
// The longest folder name makeStateFolder takes, its NUL included.
constexpr size_t kLongestStateFolder = 4096;
// Makes `folder` and its missing parents, new ones for the user alone; true
// when it is then a folder of the user's, else false with errno set. Async-signal-safe, for the rescue
// of a text after a crash.
bool makeStateFolder(const char* folder);
