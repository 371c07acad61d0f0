// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "files/file_access.h"

#include "files/file_area.h"
#include "text/text_buffer.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {
constexpr uint16_t kOverwriteAnswerColumn = 36;
}  // namespace

void loadTextFile(Context& c, Pos name) {
  Dos& dos = c.m.dos;
  DosResult opened = dos.open(name);
  if (!opened.ok) {
    warn(c, Field::warnDiskProblem);
    return;
  }
  showMessage(c, Field::textPleaseWait);
  // The file goes in at the cursor as if each byte were inserted in turn,
  // up to the room there is: read just past the end, then moved in place.
  Pos byte = Pos(c.mem.scratch + file_area::readByte);
  DosResult got{true, 0};
  uint32_t room = roomForChars(c);
  while (room > 0) {
    Pos past = Pos(c.doc().end() + 1);
    got = dos.read(opened.value, past, uint16_t(room));
    if (!got.ok || got.value == 0) break;
    c.d.setByte(byte, c.d.byte(Pos(past + got.value - 1)));
    insertCharsFromEnd(c, got.value);
    room -= got.value;
  }
  // One byte more finds no room: "PLUS DE PLACE", as inserting it would.
  bool refused = false;
  if (room == 0) {
    got = dos.read(opened.value, byte, 1);
    refused = got.ok && got.value == 1;
    if (refused) noRoom(c);
  }
  dos.close(opened.value);
  // "PLUS DE PLACE" or a read error stays on the line in place of the notice.
  if (!got.ok)
    warn(c, Field::warnDiskProblem);
  else if (!refused)
    clearMessage(c);
}

bool mayWriteFile(Context& c, Pos name) {
  Dos& dos = c.m.dos;
  DosResult existing = dos.open(name);
  // A file that cannot be read is there all the same: it is asked about too.
  if (existing.ok || existing.value == dos_error::accessDenied) {
    if (existing.ok) dos.close(existing.value);
    clearMessage(c);
    if (confirm(c, Field::askOverwrite, kOverwriteAnswerColumn) != 0) {
      c.s.setWord(Field::messageShown, 1);
      return false;
    }
  }
  return true;
}

void writeBytes(Context& c, Pos name, Pos from, Pos to) {
  Dos& dos = c.m.dos;
  DosResult created = dos.create(name);
  if (!created.ok) {
    warn(c, Field::warnDiskProblem);
    return;
  }
  uint16_t count = to > from ? uint16_t(to - from) : 0;
  DosResult written = dos.write(created.value, from, count);
  bool complete = written.ok && written.value == count;
  // An incomplete file never replaces the old one, so one warning is enough.
  if (!dos.close(created.value).ok || !complete) warn(c, Field::warnDiskProblem);
}

void writeFile(Context& c, Pos name, Pos from, Pos to) {
  if (mayWriteFile(c, name)) writeBytes(c, name, from, to);
}

void deleteFile(Context& c, Pos name) {
  if (!c.m.dos.remove(name).ok) warn(c, Field::warnDiskProblem);
}
