// The wastebasket: looking at it and emptying it.
#pragma once

#include "app/context.h"

void viewWastebasket(Context& c);
void emptyWastebasket(Context& c);
void toggleAutoEmpty(Context& c);
