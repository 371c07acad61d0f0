#include "frontends/sdl/refusal_box.h"

#include <SDL.h>

bool showRefusalBox(const char* program, const char* why) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, program, why, nullptr) == 0;
}
