// Framed rectangles of cells.
#pragma once

#include "app/context.h"

void drawFrame(Context& c, const WindowRef& window, Field style);
void clearWindow(Context& c, const WindowRef& window);
void moveInWindow(Context& c, const WindowRef& window, int column, int row);
