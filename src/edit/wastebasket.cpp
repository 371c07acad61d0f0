// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "edit/wastebasket.h"

#include "app/commands.h"
#include "edit/paged_view.h"

#include "app/no_host.h"

namespace {

constexpr uint16_t kChoiceLength = 7;  // "OUI/non" or "oui/NON"
constexpr int kToggleItem = 3;         // "Vidage auto (oui/NON)"

// The "(" of the toggle's item text, when seven characters of that item
// follow it; 0 otherwise (a menu text from a settings file), so that the
// state is never written over another item or the text's end.
uint32_t stateOpening(const Context& c) {
  uint32_t p = c.s.pos(Field::menuWastebasket) + 1u;
  uint32_t end = c.s.pos(Field::menuWastebasket) + uint32_t(c.s.size(Field::menuWastebasket));
  auto inItem = [&](uint32_t q) { return q < end && c.d.byte(q) != 0 && c.d.byte(q) != 10; };
  for (int item = 1; item < kToggleItem; ++item) {
    while (inItem(p)) ++p;
    if (p >= end || c.d.byte(p) != 10) return 0;
    ++p;
  }
  while (inItem(p) && c.d.byte(p) != '(') ++p;
  if (!inItem(p)) return 0;
  for (uint32_t i = 1; i <= kChoiceLength; ++i)
    if (!inItem(p + i)) return 0;
  return p;
}

}  // namespace

void viewWastebasket(Context& c) { showTextWindow(c, c.mem.wastebasket); }

void emptyWastebasket(Context& c) { c.d.setByte(c.mem.wastebasket, 0); }

void emptyWastebasketNow(Context& c) { emptyWastebasket(c); }

// The seven characters after the "(" of the item show the state.
void toggleAutoEmpty(Context& c) {
  bool on = !c.s.flag(Field::autoEmpty);
  c.s.setWord(Field::autoEmpty, on);
  uint32_t open = stateOpening(c);
  if (open == 0) return;
  Pos choice = c.s.pos(on ? Field::textOuiNon : Field::textOuiNonOff);
  for (uint32_t i = 0; i < kChoiceLength && c.d.byte(choice + i) != 0; ++i)
    c.d.setByte(open + 1 + i, c.d.byte(choice + i));
}
