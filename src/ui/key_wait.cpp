// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "ui/key_wait.h"

#include "app/no_host.h"

// Keeps the current wait as two adjacent words at mem.keyWait, the kind first and its detail two
// bytes further on.
void awaitKey(Context& c, KeyWait wait, uint16_t detail) {
  c.d.setWord(c.mem.keyWait, uint16_t(wait));
  c.d.setWord(c.mem.keyWait + 2u, detail);
}

KeyWait keyWait(const Context& c) { return KeyWait(c.d.word(c.mem.keyWait)); }

uint16_t keyWaitDetail(const Context& c) { return c.d.word(c.mem.keyWait + 2u); }
