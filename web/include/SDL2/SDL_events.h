// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// See SDL_keyboard.h: the event records the shared key events take.
#pragma once
#include <SDL/SDL_events.h>
