// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "files/file_names.h"

#include <algorithm>

#include "files/file_area.h"

#include "app/no_host.h"

namespace {

constexpr char kExtensions[][4] = {"TXT", "FON", "PLN", "DIC", "AID"};
constexpr uint16_t kExtensionLength = 3;

bool endsName(uint8_t ch) { return ch == 0 || ch == 10 || ch == '.'; }

bool hasDrivePrefix(const Context& c, Pos name) { return c.d.byte(name) != 0 && c.d.byte(name + 1u) == ':'; }

// Copies the characters up to the first NUL, line feed or "." (at most
// `most` of them) and ends them with a NUL; returns the position after them.
Pos copyNamePart(Context& c, Pos from, Pos to, uint16_t most) {
  for (uint16_t i = 0; i < most && !endsName(c.d.byte(from)); ++i, from = Pos(from + 1), to = Pos(to + 1))
    c.d.setByte(to, c.d.byte(from));
  c.d.setByte(to, 0);
  return to;
}

}  // namespace

void setCurrentExtension(Context& c, FileKind kind) {
  int k = int(kind);
  Pos at = Pos(c.mem.scratch + file_area::extensions + 4 * k);
  for (int i = 0; i < 4; ++i) c.d.setByte(at + uint32_t(i), uint8_t(kExtensions[k][i]));
  c.s.setWord(Field::currentExtension, at);
}

void buildFileName(Context& c, Pos name) {
  Pos path = c.s.pos(Field::pathBuffer);
  uint8_t drive = c.s.byte(Field::currentDrive);
  if (hasDrivePrefix(c, name)) {
    drive = c.d.byte(name);
    name = Pos(name + 2);
  }
  c.d.setByte(path, drive);
  c.d.setByte(path + 1u, ':');
  // Room is kept for ".", the extension and the NUL.
  uint16_t most = uint16_t(c.s.size(Field::pathBuffer) - 2 - (kExtensionLength + 2));
  Pos at = copyNamePart(c, name, Pos(path + 2), most);
  c.d.setByte(at, '.');
  at = Pos(at + 1);
  Pos extension = c.s.word(Field::currentExtension);
  for (uint16_t i = 0; i < kExtensionLength && c.d.byte(extension + i); ++i, at = Pos(at + 1))
    c.d.setByte(at, c.d.byte(extension + i));
  c.d.setByte(at, 0);
}

void recordDocumentName(Context& c, Pos name) {
  buildFileName(c, name);
  if (c.s.flag(Field::outlineActive)) return;
  Pos base = hasDrivePrefix(c, name) ? Pos(name + 2) : name;
  copyNamePart(c, base, c.s.pos(Field::documentTitle), uint16_t(c.s.size(Field::documentTitle) - 1));
  rememberFileName(c, Field::textFileName);
}

void rememberFileName(Context& c, Field name) {
  copyNamePart(c, c.s.pos(Field::pathBuffer), c.s.pos(name), uint16_t(c.s.size(name) - 1));
}

Pos placeHostName(Context& c, const std::string& name) {
  constexpr size_t kLongest = 10;  // "X:" and a base name of 8 characters
  Pos place = c.mem.workBuffer;
  uint32_t length = uint32_t(std::min(name.size(), kLongest));
  for (uint32_t i = 0; i < length; ++i) c.d.setByte(place + i, uint8_t(name[i]));
  c.d.setByte(place + length, 0);
  return place;
}
