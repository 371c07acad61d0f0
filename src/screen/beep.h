// The warning beep on the PC speaker.
#pragma once

#include "app/context.h"

void beep(Context& c);
