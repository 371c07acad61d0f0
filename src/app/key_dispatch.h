// The edit loop's dispatcher: each key read becomes a command.
#pragma once

#include "app/context.h"

void dispatchKeys(Context& c);
