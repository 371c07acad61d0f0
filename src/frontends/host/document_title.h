// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The name of the document the program works on, as the front-ends show it
// in their title: the NUL-terminated name in the settings record's
// documentTitle field, in UTF-8; empty while the document has no name.
#pragma once

#include <functional>
#include <string>

#include "app/edition.h"
#include "platform/machine.h"

std::function<std::string()> documentTitle(Machine& machine, const Edition& edition);
