// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The choice among the front-ends: the one named by --front, else a window
// when a display can be opened, else the terminal when standard input is
// one, else headless when a key script is given. The window and the
// terminal are modules, loaded only when chosen or tried.
#pragma once

#include "frontends/host/front_end.h"

std::unique_ptr<FrontEnd> makeFrontEnd(const HostOptions& options, std::string& error);
