// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Why a program does not start, told where its user looks.
#pragma once

#include <string>

#include "frontends/host/host_options.h"

// Tells WHY on standard error, and in a dialog when the run would have been
// a window (asked for, or a display there), so that a program opened from a
// file manager does not fail unseen.
void tellStartRefusal(const HostOptions& options, const std::string& program, const std::string& why);
