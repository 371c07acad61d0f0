// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The application's icon on the window: the 64x64 drawing of the desktop
// icon, built into the program so that it needs no file.
#pragma once

struct SDL_Window;

void setWindowIcon(SDL_Window* window);
