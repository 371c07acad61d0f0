// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The text form of a settings record: one "name = value" line per entry,
// UTF-8. Numbers in decimal, letters as themselves, texts in double quotes
// (\" \\ and \xHH for the control bytes), a menu as its items each in
// quotes, a frame as its six character codes.
#pragma once

#include <string>
#include <string_view>

#include "reglo/setting_entries.h"

std::string formatValue(const Settings& r, const SettingEntry& e);
// Every entry the record has, one line each.
std::string showRecord(const Settings& r);
// Applies one "NAME=VALUE" (spaces around "=" allowed; a text may also be
// given without quotes). Returns an error message, empty on success; on an
// error the record is unchanged.
std::string applyAssignment(Settings& r, std::string_view assignment);
// What is wrong with the record as a whole, empty when nothing is.
std::string recordProblem(const Settings& r);
