// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// On X11, the window destroyed by another client or the connection to the
// server lost must end the run keeping the text, where Xlib would exit on
// its own. Kept apart from the rest of the window's code: Xlib's names
// would clash with the machine's.
#pragma once

#include <SDL2/SDL.h>

// Installs the X error handlers when the window is an X11 one, and asks
// SDL for the window system's own events. A lost connection keeps the text
// through the host's rescue and ends the process as on a hang-up.
void watchX11Window(SDL_Window* window);
// Notes the destruction of the window among the window system's events.
void takeX11Event(const SDL_Event& event);
// Whether the window was destroyed under the program.
bool x11WindowGone();
