// The printing commands of the print and Format menus.
#pragma once

#include "app/context.h"

void printText(Context& c);
void specialPrint(Context& c);
void loadPrinterFont(Context& c);
void toggleLineSpacing(Context& c);
void askLeftMargin(Context& c);
void askPageRange(Context& c);
void askCopies(Context& c);
