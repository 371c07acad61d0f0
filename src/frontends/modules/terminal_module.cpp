// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The terminal front-end as a module.
#include "frontends/host/modules.h"
#include "frontends/terminal/terminal_front_end.h"

extern "C" const FrontEndModule almadrinFrontEnd{
    kModuleBuild,
    [](const HostOptions& options, std::string& error, bool) { return makeTerminalFrontEnd(options, error); }};
