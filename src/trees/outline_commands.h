// The commands of the outline menu (F10).
#pragma once

#include "app/context.h"

void editCurrentOutline(Context& c);
// kind: 1 titles, 2 texts, 3 titles and texts.
void transferOutline(Context& c, int kind);
void newOutline(Context& c);
