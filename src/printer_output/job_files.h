// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Files of print jobs in a folder: written whole under a fresh name
// (STEM-1.pdf, STEM-2.pdf...), never replacing a file, and the failures
// told in plain words.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Why the folder cannot take a file now (it cannot be made, is not
// writable, its disk is full), or empty. A missing folder is made.
std::string folderProblem(const std::filesystem::path& folder);
// A write's errno in plain words: "the disk is full", "it is not writable"...
std::string writeFailure(int error);

struct NewFiles {
  std::vector<std::filesystem::path> paths;  // one for each extension, in order; none on failure
  std::string problem;                       // when they could not be written
};
// Writes each (extension, bytes) as STEM-N.EXTENSION in the folder, N the
// first number from `number` at which none of the names is taken; `number`
// then goes past it. Each file is written beside its place under a hidden
// name first, so that a reader never sees half a file.
NewFiles writeNewFiles(const std::filesystem::path& folder, const std::string& stem,
                       const std::vector<std::pair<std::string, std::string>>& files, int& number);
