// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The values of a settings record that the configuration program edits, as
// named entries with their kinds and bounds, and the rules that keep a
// record consistent. Plain functions over a Settings record, used by the
// screens and by the command line alike.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/edition.h"
#include "app/settings.h"

enum class EntryKind : uint8_t {
  number,   // a byte or word within bounds
  columns,  // videoMode: 6 for 80 columns, 4 for 40
  flag,     // 0 or 1
  letter,   // a capital letter within bounds
  text,     // a NUL-terminated text within the field
  menu,     // a MenuText: count byte, items ended by line feeds, NUL
  frame,    // six character codes (words)
  colour,   // a colour word: colour 0-3 in the low byte, background 0-15 in the high byte
};

enum class EntryScreen : uint8_t { common, frames, texts, names };

struct SettingEntry {
  const char* name;  // as in the record; "savedDocument.pageWidth" for a part of a field
  Field field;
  uint8_t offset;  // of a number within its field
  uint8_t width;   // bytes of a number or of each frame piece
  EntryKind kind;
  int16_t minimum, maximum;
  EntryScreen screen;
  const char* label;  // shown on the screens; empty for texts, shown by their content
};

std::span<const SettingEntry> settingEntries();
const SettingEntry* findEntry(std::string_view name);

struct Bounds {
  int32_t minimum, maximum;
};
// The values a number may take in this record: the page width within the
// layout's columns (38 for 40 columns, 78 for 80), the tabulation within
// the page width.
Bounds entryBounds(const Settings& r, const SettingEntry& e);

// Numbers, flags, letters, colour words and the video mode.
int32_t entryValue(const Settings& r, const SettingEntry& e);
void setEntryValue(Settings& r, const SettingEntry& e, int32_t value);
// Frame piece i (0-5: corners, vertical, horizontal).
uint8_t framePiece(const Settings& r, const SettingEntry& e, int i);
void setFramePiece(Settings& r, const SettingEntry& e, int i, uint8_t code);

// Texts: the longest text the field takes, its NUL apart.
uint16_t textCapacity(const Settings& r, const SettingEntry& e);
// The text's length before its NUL, or the field's size when it has none.
uint16_t textLength(const Settings& r, const SettingEntry& e);

// Menus. Items are counted up to the NUL; the count byte is kept apart.
constexpr uint16_t kMenuItemCells = 25;  // what a menu shows of an item
struct MenuItem {
  Pos at;
  uint16_t length;
};
int menuItemCount(const Settings& r, Field menu);
MenuItem menuItem(const Settings& r, Field menu, int item);  // item from 1
// The longest text item `item` can take, within the field and the menu's width.
uint16_t menuItemCapacity(const Settings& r, Field menu, int item);
// Replaces the text of an item; false (nothing changed) when it does not fit
// or holds a line feed or a NUL.
bool setMenuItem(Settings& r, Field menu, int item, std::span<const uint8_t> text);
// Replaces every item at once, the count byte kept; false (nothing changed)
// unless there are as many items as before and they fit.
bool setMenuItems(Settings& r, Field menu, const std::vector<std::vector<uint8_t>>& items);

// What is wrong with an entry of the record, if anything.
enum class Fault : uint8_t { outOfBounds, badColour, noTerminator, badMenu };
struct EntryFault {
  const SettingEntry* entry;
  Fault fault;
  Bounds bounds;  // for outOfBounds
};
std::optional<EntryFault> checkEntry(const Settings& r, const SettingEntry& e);
std::optional<EntryFault> checkRecord(const Settings& r);

// A record just read from a file, as it is to be written back: every working
// field in its built-in state, the end mark of the line table 0.
void settleReadRecord(Settings& r, const Edition& edition);

// The menu items that show a setting, as the editor's commands keep them:
// "Vidage auto (oui/NON)" the automatic emptying (in the wording of
// textOuiNon and textOuiNonOff), "Interligne 1" the line spacing.
void showStatesInMenus(Settings& r);

// Brings the page width within the layout and the tabulation within the
// page width, as the screens do when the layout or the width changes.
void keepConsistent(Settings& r);
