#include "edit/wastebasket.h"

#include "app/commands.h"
#include "edit/paged_view.h"
#include "app/no_host.h"

namespace {
constexpr uint16_t kChoiceLength = 7;  // "OUI/non" or "oui/NON"
}  // namespace

void viewWastebasket(Context& c) { showTextWindow(c, c.mem.wastebasket); }

void emptyWastebasket(Context& c) { c.d.setByte(c.mem.wastebasket, 0); }

void emptyWastebasketNow(Context& c) { emptyWastebasket(c); }

// The seven characters after the "(" of the menu item show the state. They
// are rewritten only when they lie within the item's text, so that a menu
// text from a settings file never loses its end.
void toggleAutoEmpty(Context& c) {
  bool on = !c.s.flag(Field::autoEmpty);
  c.s.setWord(Field::autoEmpty, on);
  Pos menu = c.s.pos(Field::menuWastebasket), menuEnd = Pos(menu + c.s.size(Field::menuWastebasket));
  Pos open = Pos(menu + 1);
  while (open < menuEnd && c.d.byte(open) != 0 && c.d.byte(open) != '(') open = Pos(open + 1);
  if (open >= menuEnd || c.d.byte(open) != '(') return;
  for (uint16_t i = 1; i <= kChoiceLength; ++i)
    if (c.d.byte(uint32_t(open) + i) == 0) return;
  Pos choice = c.s.pos(on ? Field::textOuiNon : Field::textOuiNonOff);
  for (uint16_t i = 0; i < kChoiceLength && c.d.byte(uint32_t(choice) + i) != 0; ++i)
    c.d.setByte(uint32_t(open) + 1 + i, c.d.byte(uint32_t(choice) + i));
}
