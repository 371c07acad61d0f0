// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The critical-error handler of editeur: a framed French message over the
// middle of the screen, a pause, the screen put back, and always "retry",
// so that the failed operation is repeated until its cause is removed.
#pragma once

#include "app/context.h"

CriticalAnswer diskErrorHandler(Context& c, const CriticalError& error);
