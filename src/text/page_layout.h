// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The page-layout commands of the F1 menu.
#pragma once

#include "app/context.h"

void setPageWidth(Context& c);
void setPageLength(Context& c);
void setTabWidth(Context& c);
void justifyText(Context& c);
void compressSpaces(Context& c);
void newText(Context& c);
