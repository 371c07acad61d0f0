// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "tool_screens/tool_screens.h"

#include <algorithm>

#include "screen/beep.h"
#include "screen/character_screen.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {
// Gives the standalone tools their common start and exit, message-line dialogue and file transfer.
// Texts and file names first pass through placeToolText, which copies them as NUL-ended strings
// into the caller's place in the data space. That one place is reused by successive calls, so each
// text replaces the one before it.
constexpr const char* kAskLeave = "QUITTER SANS ENREGISTRER ? (O/N) : ";
}

Edition toolEdition(const char* programName) {
  Edition e = edition102();
  e.programName = programName;
  e.diskErrorHandler = false;
  return e;
}

void prepareTool(Context& c) {
  installFontTable(c);
  c.s.writeBuiltIns(c.ed);
  setMode(c, 6);
  setCurrentColour(c, c.s.word(Field::textColour));
}

Pos placeToolText(Context& c, Pos at, const std::string& text) {
  // Longer text is cut to 199 characters, leaving the last of the 200 bytes for the NUL.
  size_t n = std::min<size_t>(text.size(), kToolTextSize - 1);
  for (size_t i = 0; i < n; ++i) c.d.setByte(at + uint32_t(i), uint8_t(text[i]));
  c.d.setByte(at + uint32_t(n), 0);
  return at;
}

void putToolText(Context& c, const std::string& text) {
  for (unsigned char ch : text) putChar(c, ch);
}

void sayToolText(Context& c, Pos at, const std::string& text, bool warning) {
  if (warning) beep(c);
  // The flag also keeps showToolTitle from drawing the title over this message.
  c.s.setWord(Field::messageShown, 1);
  showMessage(c, placeToolText(c, at, text));
}

void showToolTitle(Context& c, Pos at, const std::string& title) {
  if (!c.s.flag(Field::messageShown)) showMessage(c, placeToolText(c, at, title));
}

bool askToolQuestion(Context& c, Pos at, const std::string& question) {
  clearMessage(c);
  showMessage(c, placeToolText(c, at, question));
  // Puts the cursor just behind the question, using the same cut as placeToolText so that both
  // agree on its length.
  moveTo(c, uint16_t(std::min<size_t>(question.size(), kToolTextSize - 1)), 0);
  int answer = askYesNo(c);
  clearMessage(c);
  return answer == 0;
}

bool askLeaveUnsaved(Context& c, Pos at) { return askToolQuestion(c, at, kAskLeave); }

void leaveTool(Context& c) {
  restoreMode(c);
  c.m.terminate(0);
}

std::optional<uint32_t> loadToolFile(Context& c, Pos at, const char* name, Pos to, uint32_t limit) {
  DosResult f = c.m.dos.open(placeToolText(c, at, name));
  if (!f.ok) return std::nullopt;
  uint32_t total = 0;
  // Reads until the limit, the end of the file or an error; after an error the bytes already read
  // still count, so the caller gets a total and not nullopt.
  while (total < limit) {
    DosResult r = c.m.dos.read(f.value, Pos(to + total), uint16_t(std::min<uint32_t>(limit - total, 0xFFFF)));
    if (!r.ok || r.value == 0) break;
    total += r.value;
  }
  c.m.dos.close(f.value);
  return total;
}

bool saveToolFile(Context& c, Pos at, const char* name, Pos from, uint16_t count) {
  DosResult f = c.m.dos.create(placeToolText(c, at, name));
  bool ok = f.ok;
  if (ok) {
    DosResult w = c.m.dos.write(f.value, from, count);
    // A write that stores fewer bytes than asked counts as a failure even when DOS reports
    // success.
    ok = w.ok && w.value == count;
    // The close stands first in the expression so that the handle is closed after a failed write
    // too.
    ok = c.m.dos.close(f.value).ok && ok;
  }
  if (!ok) {
    warn(c, Field::warnDiskProblem);
    return false;
  }
  std::string shown = name;
  // Drops the drive, so "A:GLYPHES.TAB" is announced as "GLYPHES.TAB ENREGISTRE".
  if (shown.size() > 2 && shown[1] == ':') shown = shown.substr(2);
  sayToolText(c, at, shown + " ENREGISTRE", false);
  return true;
}
