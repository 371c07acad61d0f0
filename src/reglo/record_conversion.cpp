// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "reglo/record_conversion.h"

#include "reglo/setting_entries.h"
#include "reglo/text_form.h"

#include "app/no_host.h"

// Carries settings over by difference: both editions' built-ins are written first, then each entry
// the two layouts share is compared, as text, with its own edition's built-in, and only a changed
// one replaces what `to` holds.
std::string convertRecord(const Settings& from, const Edition& fromEdition, Settings& fromBuiltIns, Settings& to,
                          const Edition& toEdition) {
  fromBuiltIns.writeBuiltIns(fromEdition);
  to.writeBuiltIns(toEdition);
  for (const auto& e : settingEntries()) {
    if (!from.has(e.field) || !to.has(e.field)) continue;
    std::string value = formatValue(from, e);
    if (value == formatValue(fromBuiltIns, e)) continue;
    if (e.kind == EntryKind::menu && menuItemCount(from, e.field) != menuItemCount(to, e.field)) {
      // Stops at the shorter menu: with 5 items against 6, item 6 keeps the built-in wording of
      // `toEdition`.
      for (int i = 1; i <= menuItemCount(from, e.field) && i <= menuItemCount(to, e.field); ++i) {
        MenuItem item = menuItem(from, e.field, i);
        setMenuItem(to, e.field, i, {from.data().view(item.at, item.length), item.length});
      }
      continue;
    }
    std::string error = applyAssignment(to, std::string(e.name) + "=" + value);
    // Entries written before the error stay in `to`, so the caller must drop it.
    if (!error.empty()) return error;
  }
  return "";
}
