// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "reglo/setting_entries.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/no_host.h"

namespace {

using enum EntryKind;
using enum EntryScreen;

// Reads, writes and checks the values of a settings record through a table of named entries
// expanded from setting_entries.def. An entry finds its bytes by its field's position plus its
// offset, and the functions keep no state, so they work on whichever record they are given.
// entryValue and setEntryValue move numbers without judging them; checkEntry judges what the
// record holds, and checkRecord runs it over the table. Menus are walked from their bytes at each
// call, and changing one item goes through setMenuItems, which rewrites them all.
constexpr SettingEntry kEntries[] = {
#define X(name, field, offset, width, kind, minimum, maximum, screen, label) \
  {name, Field::field, offset, width, kind, minimum, maximum, screen, label},
#include "reglo/setting_entries.def"
#undef X
};

constexpr uint16_t kColumns80 = 78, kColumns40 = 38;  // widest page of each layout
constexpr uint16_t kWidestTab = 20;

Pos valuePos(const Settings& r, const SettingEntry& e) { return Pos(r.pos(e.field) + e.offset); }

// The name must be one from the table, since the result of findEntry is used without a test for
// nothing.
const SettingEntry& named(std::string_view name) { return *findEntry(name); }

bool hasNul(const Settings& r, Field f) {
  for (uint16_t i = 0; i < r.size(f); ++i)
    if (r.data().byte(r.pos(f) + i) == 0) return true;
  return false;
}

std::vector<std::vector<uint8_t>> menuItems(const Settings& r, Field menu) {
  std::vector<std::vector<uint8_t>> items;
  for (int i = 1, n = menuItemCount(r, menu); i <= n; ++i) {
    MenuItem item = menuItem(r, menu, i);
    std::vector<uint8_t> text;
    for (uint16_t k = 0; k < item.length; ++k) text.push_back(r.data().byte(item.at + k));
    items.push_back(std::move(text));
  }
  return items;
}

}  // namespace

std::span<const SettingEntry> settingEntries() { return kEntries; }

const SettingEntry* findEntry(std::string_view name) {
  for (const auto& e : kEntries)
    if (name == e.name) return &e;
  return nullptr;
}

Bounds entryBounds(const Settings& r, const SettingEntry& e) {
  if (e.field == Field::savedDocument && e.offset == 10)
    return {e.minimum, r.word(Field::videoMode) == 6 ? kColumns80 : kColumns40};
  // A page of 15 columns brings the upper bound down to 15; one of 60 leaves it at 20.
  if (e.field == Field::tabWidth) return {e.minimum, std::min<int32_t>(kWidestTab, r.savedDocument().pageWidth())};
  return {e.minimum, e.maximum};
}

int32_t entryValue(const Settings& r, const SettingEntry& e) {
  return e.width == 1 ? r.data().byte(valuePos(r, e)) : r.data().word(valuePos(r, e));
}

// The value is cut to the entry's width without a check, so it must be within bounds already: 300
// in a one-byte entry would be stored as 44.
void setEntryValue(Settings& r, const SettingEntry& e, int32_t value) {
  if (e.width == 1)
    r.data().setByte(valuePos(r, e), uint8_t(value));
  else
    r.data().setWord(valuePos(r, e), uint16_t(value));
}

// Gives the low byte only, so a stored word of 300 reads as 44; checkEntry looks at the whole word
// to find it.
uint8_t framePiece(const Settings& r, const SettingEntry& e, int i) {
  return uint8_t(r.data().word(r.pos(e.field) + 2u * uint32_t(i)));
}

void setFramePiece(Settings& r, const SettingEntry& e, int i, uint8_t code) {
  r.data().setWord(r.pos(e.field) + 2u * uint32_t(i), code);
}

uint16_t textCapacity(const Settings& r, const SettingEntry& e) { return uint16_t(r.size(e.field) - 1); }

uint16_t textLength(const Settings& r, const SettingEntry& e) {
  uint16_t n = 0;
  while (n < r.size(e.field) && r.data().byte(r.pos(e.field) + n) != 0) ++n;
  return n;
}

int menuItemCount(const Settings& r, Field menu) {
  int n = 0;
  // Starts past the count byte, whose own value could be 10 or 0 and pass for a line feed or the
  // end.
  for (uint16_t i = 1; i < r.size(menu); ++i) {
    uint8_t b = r.data().byte(r.pos(menu) + i);
    if (b == 0) break;
    if (b == 10) ++n;
  }
  return n;
}

// With AB and C as items, item 2 starts at offset 4 of the field with length 1. A number past the
// last item gives the place after the last line feed, with length 0 when the menu ends there,
// which checkEntry relies on.
MenuItem menuItem(const Settings& r, Field menu, int item) {
  Pos p = Pos(r.pos(menu) + 1);
  Pos end = Pos(r.pos(menu) + r.size(menu));
  for (int i = 1; i < item; ++i) {
    while (p < end && r.data().byte(p) != 10 && r.data().byte(p) != 0) p = Pos(p + 1);
    if (p < end && r.data().byte(p) == 10) p = Pos(p + 1);
  }
  uint16_t n = 0;
  while (p + n < end && r.data().byte(p + n) != 10 && r.data().byte(p + n) != 0) ++n;
  return {p, n};
}

uint16_t menuItemCapacity(const Settings& r, Field menu, int item) {
  int room = r.size(menu) - 2;  // the count byte and the NUL
  // Every item costs its line feed, the one being replaced only that. In a field of 40 bytes with
  // items of 10 and 12, item 1 can take 38 - 1 - 13 = 24.
  for (int i = 1, n = menuItemCount(r, menu); i <= n; ++i) room -= 1 + (i == item ? 0 : menuItem(r, menu, i).length);
  return uint16_t(std::clamp(room, 0, int(kMenuItemCells)));
}

bool setMenuItem(Settings& r, Field menu, int item, std::span<const uint8_t> text) {
  if (item < 1 || item > menuItemCount(r, menu)) return false;
  auto items = menuItems(r, menu);
  items[item - 1].assign(text.begin(), text.end());
  return setMenuItems(r, menu, items);
}

bool setMenuItems(Settings& r, Field menu, const std::vector<std::vector<uint8_t>>& items) {
  if (int(items.size()) != menuItemCount(r, menu)) return false;
  size_t total = 2;  // the count byte and the NUL
  for (const auto& it : items) {
    if (it.size() > kMenuItemCells) return false;
    if (std::find_if(it.begin(), it.end(), [](uint8_t b) { return b == 0 || b == 10; }) != it.end()) return false;
    total += it.size() + 1;
  }
  if (total > r.size(menu)) return false;
  Pos p = Pos(r.pos(menu) + 1);
  // The zeros supply the closing NUL, for which total has kept a byte, and wipe what longer items
  // left behind.
  r.data().fill(p, r.size(menu) - 1u, 0);
  for (const auto& it : items) {
    for (uint8_t b : it) r.data().setByte(p, b), p = Pos(p + 1);
    r.data().setByte(p, 10), p = Pos(p + 1);
  }
  return true;
}

std::optional<EntryFault> checkEntry(const Settings& r, const SettingEntry& e) {
  switch (e.kind) {
    case number:
    case flag:
    case letter: {
      Bounds b = entryBounds(r, e);
      int32_t v = entryValue(r, e);
      if (v < b.minimum || v > b.maximum) return EntryFault{&e, Fault::outOfBounds, b};
      return std::nullopt;
    }
    case columns: {
      int32_t v = entryValue(r, e);
      if (v != 4 && v != 6) return EntryFault{&e, Fault::outOfBounds, {4, 6}};
      return std::nullopt;
    }
    case colour: {
      int32_t v = entryValue(r, e);
      if ((v & 0xFF) > e.maximum || (v >> 8) > 15) return EntryFault{&e, Fault::badColour, {e.minimum, e.maximum}};
      return std::nullopt;
    }
    case frame:
      for (int i = 0; i < 6; ++i)
        if (r.data().word(r.pos(e.field) + 2u * uint32_t(i)) > 255) return EntryFault{&e, Fault::outOfBounds, {0, 255}};
      return std::nullopt;
    case text:
      if (!hasNul(r, e.field)) return EntryFault{&e, Fault::noTerminator, {}};
      return std::nullopt;
    case menu: {
      if (!hasNul(r, e.field)) return EntryFault{&e, Fault::noTerminator, {}};
      int items = menuItemCount(r, e.field);
      // One past the last item: any length here is text that no line feed ends.
      MenuItem last = menuItem(r, e.field, items + 1);
      uint8_t count = r.byte(e.field);
      // Every item ends with a line feed, and the count shows no item that is not there.
      if (last.length != 0 || count == 0 || count > items) return EntryFault{&e, Fault::badMenu, {}};
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<EntryFault> checkRecord(const Settings& r) {
  for (const auto& e : kEntries)
    if (r.has(e.field))
      if (auto f = checkEntry(r, e)) return f;
  return std::nullopt;
}

void settleReadRecord(Settings& r, const Edition& edition) {
  r.resetWorkingFields(edition);
  if (r.has(Field::lineStartsEnd)) r.setWord(Field::lineStartsEnd, 0);
}

void showStatesInMenus(Settings& r) {
  constexpr int kAutoEmptyItem = 3;
  constexpr uint16_t kStateLength = 7;  // "OUI/non" or "oui/NON"
  DataSpace& d = r.data();
  MenuItem item = menuItem(r, Field::menuWastebasket, kAutoEmptyItem);
  Field state = r.flag(Field::autoEmpty) ? Field::textOuiNon : Field::textOuiNonOff;
  for (uint16_t i = 0; i < item.length; ++i) {
    // The state replaces the letters after the first bracket and the item keeps its length, so the
    // items after it do not move. In "Vidage auto (oui/NON)" bytes 13 to 19 are rewritten and the
    // closing bracket at 20 stays.
    if (d.byte(item.at + i) != '(') continue;
    for (uint16_t k = 0; k < kStateLength && i + 1 + k < item.length && d.byte(r.pos(state) + k); ++k)
      d.setByte(item.at + i + 1 + k, d.byte(r.pos(state) + k));
    break;
  }
  MenuItem spacing = menuItem(r, Field::menuFormat, 1);
  if (spacing.length > 0) d.setByte(spacing.at + spacing.length - 1u, uint8_t('0' + r.byte(Field::lineSpacing)));
}

void keepConsistent(Settings& r) {
  // The page width comes first because the bound of the tabulation is read from it; in the other
  // order the tabulation could be left wider than the new page.
  for (const char* name : {"savedDocument.pageWidth", "tabWidth"}) {
    const SettingEntry& e = named(name);
    Bounds b = entryBounds(r, e);
    setEntryValue(r, e, std::clamp(entryValue(r, e), b.minimum, b.maximum));
  }
}
