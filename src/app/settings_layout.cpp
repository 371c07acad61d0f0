// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "app/settings_layout.h"

#include "app/no_host.h"

namespace {

struct Spec {
  const char* name;
  uint16_t offset;
  uint16_t size;
  FieldSource source;
};

constexpr Spec kSpecs[] = {
#define X(name, offset, size, source) {#name, offset, size, FieldSource::source},
#include "app/settings_fields.def"
#undef X
};

SettingsLayout make102() {
  SettingsLayout l{3766, {}, {}};
  for (int i = 0; i < kFieldCount; ++i) {
    l.offset[i] = kSpecs[i].offset;
    l.size[i] = kSpecs[i].size;
  }
  return l;
}

// Edition 1.01 keeps the order of the fields; its page-layout menu is 16
// bytes longer, its search prompt 6 bytes shorter, and it keeps its line
// table outside the record.
SettingsLayout make101() {
  SettingsLayout l = make102();
  l.recordSize = 1764;
  for (int i = 0; i < kFieldCount; ++i) {
    int32_t o = kSpecs[i].offset;
    if (o < 158)
      continue;
    else if (o == 158)
      l.size[i] = 102;
    else if (o < 892)
      l.offset[i] = o + 16;
    else if (o == 892)
      l.offset[i] = 908, l.size[i] = 12;
    else if (o < 1628)
      l.offset[i] = o + 10;
    else if (o < 3638 || o == 3694)
      l.offset[i] = SettingsLayout::kAbsent;
    else if (o < 3694)
      l.offset[i] = o - 2000;
    else
      l.offset[i] = o - 2002;
  }
  return l;
}

}  // namespace

const SettingsLayout& layout102() {
  static const SettingsLayout l = make102();
  return l;
}

const SettingsLayout& layout101() {
  static const SettingsLayout l = make101();
  return l;
}

const char* fieldName(Field f) { return kSpecs[int(f)].name; }

FieldSource fieldSource(Field f) { return kSpecs[int(f)].source; }
