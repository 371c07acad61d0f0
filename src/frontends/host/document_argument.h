// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Host paths of text files turned into the DOS names the editor loads them
// under, drive letter included: the FILE of `editeur FILE` (one that shows
// as NAME.TXT on its drive, or a new file named NAME or NAME.TXT in any
// case), and a file dropped on the window (which must be there).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "frontends/host/host_options.h"
#include "platform/dos.h"

// The drive of the run whose folder is `folder` (A, the working directory,
// unless --drive gives another), else the first free one from B, added to
// options.drives; nothing when none is free.
std::optional<char> driveForFolder(HostOptions& options, const std::filesystem::path& folder);

// The folder of FILE is the drive whose folder it is (A, the working
// directory, unless --drive gives another); a folder that is no drive
// becomes the first free one from B, added to options.drives. Nothing, with
// error set, when the name is no DOS text name, the folder does not exist,
// no drive is free, or the file is a link out of its folder that the drive
// would not open (links not followed). The file itself may be missing: the
// document is then new, with that name.
std::optional<std::string> documentDosName(HostOptions& options, std::string& error);

// The same for a file dropped while the program runs: its folder is one of
// the machine's drives or becomes the first free one from B for the rest of
// the run. Nothing, with error set, for a file that is not there, is no
// file, is such a link, or does not show as NAME.TXT (a long host name
// shows as its short name, such as LETTRE~1.TXT).
std::optional<std::string> droppedDosName(Dos& dos, const std::filesystem::path& file, std::string& error);
