// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Files of the host read and written by the programs' host side (the
// command lines of reglo and glyphor, the glyph table offered at start,
// key scripts) and by the conversion and printing tools.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Far beyond any text, key script or printer stream of the programs: the
// limit for those, so that a device that never ends (/dev/zero) stops there
// instead of filling the memory.
constexpr size_t kLongestHostFile = size_t(64) << 20;

// The whole file, at most limit bytes long. A folder, a file that cannot be
// read and one that goes on past the limit (a device such as /dev/zero never
// ends) give nothing, with the reason in error when it is given.
std::optional<std::vector<uint8_t>> readHostFile(const std::filesystem::path& path, size_t limit,
                                                 std::string* error = nullptr);
// Writes beside the file under a temporary name of its own, flushes it to
// the disk, then renames it over the old one (platform/file_replacement.h):
// a failed write leaves the old file whole, writers at once each leave a
// whole file, and a symbolic link stays a link to the file it replaces. A
// device or a pipe (/dev/stdout, say) is written into as it is, never
// replaced; a folder is refused. Error set on failure.
bool writeHostFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string& error);
// writeHostFileAtomically as the programs' saves do it: the version it
// replaces is kept first as its backup (platform/backup.h) unless backUp is
// false; `notice` then says where, or why it could not be kept.
bool replaceHostFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, bool backUp,
                     std::string& notice, std::string& error);
// The file of the folder whose name is dosName regardless of case, as DOS
// names are matched.
std::optional<std::filesystem::path> findDosFile(const std::filesystem::path& folder, const std::string& dosName);
