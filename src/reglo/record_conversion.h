// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Settings from one edition's layout to the other's.
#pragma once

#include <string>

#include "app/edition.h"
#include "app/settings.h"

// Writes into `to` (a record in `toEdition`'s layout) the settings of
// `from`: every entry that `from` holds at its edition's built-in value
// takes the built-in value of `toEdition`, every other is carried over (of
// the page-layout menu, which has one more item in edition 1.01, the
// wording of the items both have). `fromBuiltIns` is scratch room for a
// record of `from`'s layout. An error message when a text does not fit its
// new field, else empty.
std::string convertRecord(const Settings& from, const Edition& fromEdition, Settings& fromBuiltIns, Settings& to,
                          const Edition& toEdition);
