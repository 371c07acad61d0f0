// The commands of the files menu (F6).
#pragma once

#include "app/context.h"

void driveCommand(Context& c);
void catalogueCommand(Context& c);
void loadCommand(Context& c);
void saveCommand(Context& c);
void deleteCommand(Context& c);
void quitCommand(Context& c);
