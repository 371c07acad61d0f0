// The notice of a kept text: while RECUP.TXT (or RECUP1.TXT...) lies on
// drive A and has not been loaded since it was written, each start says so.
// A load is remembered by a hidden file beside it, .RECUP.TXT.loaded, whose
// time must not be older than the recovery file's.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The recovery files of the folder not loaded since they were written.
std::vector<std::filesystem::path> unloadedRecoveryFiles(const std::filesystem::path& driveA);
// What the start says of them, in one line; empty when there are none.
std::string recoveryNotice(const std::vector<std::filesystem::path>& files);
// After a run: those of `files` that the program read count as loaded.
void markLoaded(const std::vector<std::filesystem::path>& files, const std::set<std::filesystem::path>& read);
