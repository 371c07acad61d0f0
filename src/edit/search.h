// Going to a page, finding and replacing words.
#pragma once

#include "app/context.h"

void goToPage(Context& c);
void searchCommand(Context& c);
void replaceCommand(Context& c);
// searchAgain (Ctrl-C) is declared in app/commands.h.
