// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// What the program waits for a key in, kept in the data space for the
// host: its pointer turns a click into the keys that this wait takes
// (frontends/host/pointer_keys.h). Each key loop says so just before it
// reads a key, and the key reader puts it back to `none` once the key is
// read, so that a wait that says nothing takes no click.
#pragma once

#include "app/context.h"

enum class KeyWait : uint16_t {
  none,
  editing,    // the edit loop
  selecting,  // selection mode
  menu,       // a pull-down menu; the detail is the marker's row
  list,       // a menu in list mode (the catalogue, the file pickers); the same detail
  question,   // a yes/no question; the detail is the screen row that shows it
  titles,     // a level of the outline or of the tree editor, whose titles are typed into
  words,      // a level of the dictionary browser
  topics,     // the help browser's topics
};

void awaitKey(Context& c, KeyWait wait, uint16_t detail = 0);
KeyWait keyWait(const Context& c);
uint16_t keyWaitDetail(const Context& c);
