// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A file's new version written beside it, under a hidden name of its own,
// then put in its place in one step: a failed or interrupted write leaves
// the old file whole, and writers replacing one file at once each leave a
// whole file and nothing temporary. The saves of the drives (platform/dos.h)
// and of the host's own files (frontends/host/host_files.h) both go so. A
// name that is a symbolic link stands for the file the link leads to, which
// is replaced; the link stays.
#pragma once

#include <filesystem>
#include <string>

// The file a name stands for: itself, or the file its symbolic links lead
// to (which need not exist yet).
std::filesystem::path linkedFile(const std::filesystem::path& path);

// Creates the new version beside `target` as "." + stem + "-XXXXXX" (the
// stem cut short when the name would not fit a folder entry), with the
// permissions of the file it replaces, or a new file's. Gives its open
// descriptor and sets `temporary`; -1, with errno set, when it cannot.
int createReplacement(const std::filesystem::path& target, const std::string& stem, std::filesystem::path& temporary);

// Puts the written, flushed and closed new version in target's place and
// flushes the folder to the disk. False, with errno set, when it cannot be
// renamed; the temporary file is then the caller's to remove.
bool putInPlace(const std::filesystem::path& temporary, const std::filesystem::path& target);
