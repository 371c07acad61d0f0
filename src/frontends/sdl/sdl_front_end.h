// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The window front-end (SDL2): the exact framebuffer, scaled, with the beep
// as a tone and the host keyboard mapped to BIOS keystrokes. With a key
// script, its keys come first and the keyboard takes over after them.
#pragma once

#include "frontends/host/front_end.h"

// With desktopOnly, only a window system named by the environment (DISPLAY,
// WAYLAND_DISPLAY) will do, never a video driver that takes over the
// console; the choice by default asks for that.
std::unique_ptr<FrontEnd> makeSdlFrontEnd(const HostOptions& options, std::string& error, bool desktopOnly = false);
