// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "printer_render/paper.h"

#include <algorithm>
#include <cctype>

namespace printer_render {

std::optional<Paper> paperNamed(const std::string& name) {
  std::string lower = name;
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char above 127 can be; names match whole, so an empty one gives nothing.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
  if (lower == "letter") return kLetter;
  if (lower == "a4") return kA4;
  return std::nullopt;
}

}  // namespace printer_render
