// Files of the host read and written by the programs' host side (the
// command lines of reglo and glyphor, the glyph table offered at start).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

std::optional<std::vector<uint8_t>> readHostFile(const std::filesystem::path& path);
// Writes beside the file, flushes it to the disk, then renames it over the
// old one: a failed write leaves the old file whole. Error set on failure.
bool writeHostFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string& error);
// The file of the folder whose name is dosName regardless of case, as DOS
// names are matched.
std::optional<std::filesystem::path> findDosFile(const std::filesystem::path& folder, const std::string& dosName);
