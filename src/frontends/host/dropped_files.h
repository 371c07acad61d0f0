// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Files dropped on the window (or by a key script's {drop:PATH}), handed to
// the program as the DOS names it loads them under. A file the program
// cannot take is not handed over, and `tell` says why in a line for the
// user: a program without a text (utilitaires), a file that is no NAME.TXT
// text, a folder that no drive can be given, or a second file while the
// first still waits. A file outside the drives' folders makes its folder the
// first free drive from B for the rest of the run, and `tell` says so. A
// text that is not in the programs' format loads converted to it, as the
// browser's upload converts it (convert/text_import.h), and `tell` says
// what it was read as; the file itself stays as it is.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/machine.h"

// True when the file now waits for the program to take it.
bool dropHostFile(Machine& m, const std::filesystem::path& file, const std::function<void(const std::string&)>& tell);
