// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The previous version of a file that a save replaces, kept beside it, as
// editors of the time kept ".BAK" files. The backup's name starts with a dot
// (no DOS listing shows such a name) and carries the whole host name, so
// LETTRE.TXT and LETTRE.PLN keep separate backups:
//   .LETTRE.TXT.bak          the version before the last save (one generation)
//   .LETTRE.TXT.whole.bak    a file that the program did not hold as it is
//   .LETTRE.TXT.whole2.bak   (loaded only in part, or converted from another
//                            format) when it was replaced; such a backup is
//                            never replaced
// A backup is a copy of the replaced bytes, never a link to them. A host
// name too long for those endings gives a shortened name with a hash of the
// whole one, such as .A-very-long-name~1a2b3c4d.bak.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Keeps the file at `target` (about to be replaced) as its backup. Returns
// the backup's path, or nothing with `error` set.
std::optional<std::filesystem::path> keepBackup(const std::filesystem::path& target, bool notAsLoaded,
                                                std::string& error);
