// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The window front-end as a module.
#include "frontends/host/modules.h"
#include "frontends/sdl/refusal_box.h"
#include "frontends/sdl/sdl_front_end.h"

extern "C" const FrontEndModule almadrinFrontEnd{
    kModuleBuild,
    [](const HostOptions& options, std::string& error, bool quiet) { return makeSdlFrontEnd(options, error, quiet); },
    showRefusalBox};
