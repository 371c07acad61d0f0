// See SDL_keyboard.h: the event records the shared key events take.
#pragma once
#include <SDL/SDL_events.h>
