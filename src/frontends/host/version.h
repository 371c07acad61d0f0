// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The line that --version prints, the same in every program of the package.
#pragma once

#include <string>

inline std::string versionLine(const std::string& program) { return program + " (Almadrin) " ALMADRIN_VERSION "\n"; }
