// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The byte layout of the settings record, one table for edition 1.02 and a
// derived one for edition 1.01, whose record is 1764 bytes long.
#pragma once

#include <array>
#include <cstdint>

enum class Field : uint8_t {
#define X(name, offset, size, source) name,
#include "app/settings_fields.def"
#undef X
  count
};

constexpr int kFieldCount = int(Field::count);

enum class FieldSource : uint8_t { file, startUp, working, reserved };

struct SettingsLayout {
  uint16_t recordSize;
  // Offset of each field in the record; kAbsent for fields the layout lacks.
  std::array<int32_t, kFieldCount> offset;
  std::array<uint16_t, kFieldCount> size;
  static constexpr int32_t kAbsent = -1;
};

const SettingsLayout& layout102();
const SettingsLayout& layout101();
const char* fieldName(Field f);
FieldSource fieldSource(Field f);
