// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Text from outside (a key name in a script, a host file's name) as it can
// be written on a terminal: its control bytes, which an escape sequence
// would use to act on the terminal, are written as \xHH.
#pragma once

#include <string>

std::string printableText(const std::string& text);
