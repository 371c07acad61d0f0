// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A settings record held apart from any running program: the bytes of a
// REGLAGE.VAR in the layout of the edition it is meant for.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/edition.h"
#include "app/settings.h"

class RecordImage {
 public:
  // The built-in values of an edition (edition102 for the 3766-byte
  // layout, edition101 for the 1764-byte one).
  explicit RecordImage(const Edition& edition);

  // The edition whose layout has this many bytes: editeur's 3766 or
  // editeur101's (and utilitaires') 1764; nothing for any other size.
  static const Edition* editionForSize(size_t size);
  // A file's bytes, in the layout its size names; error set when the size
  // names none. Working fields are put in their built-in state.
  static std::unique_ptr<RecordImage> fromBytes(std::span<const uint8_t> bytes, std::string& error);

  const Edition& edition() const { return *edition_; }
  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }
  std::vector<uint8_t> bytes() const;

  // The same settings in another edition's layout: every entry left at its
  // built-in value stays at the built-in value of the new edition, every
  // other is carried over. Error set when a text does not fit its new field.
  std::unique_ptr<RecordImage> convertedTo(const Edition& edition, std::string& error) const;

 private:
  static constexpr Pos kBase = 16;
  const Edition* edition_;
  std::unique_ptr<DataSpace> space_;
  Settings settings_;
};
