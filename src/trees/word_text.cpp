// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "trees/word_text.h"

#include <array>

#include "app/startup.h"
#include "files/file_names.h"
#include "screen/character_screen.h"
#include "text/text_buffer.h"
#include "trees/tree_texts.h"
#include "ui/menu_runner.h"

#include "app/no_host.h"

namespace {

constexpr uint16_t kWordPageLength = 20;
constexpr uint8_t kReadingItems = 2;  // "Sélectionner" and "Copier"
constexpr uint16_t kTextBufferBytes = 14;

// A TextBuffer's seven words, kept aside.
using ParkedBuffer = std::array<uint8_t, kTextBufferBytes>;

ParkedBuffer park(const Context& c, const TextBufferRef& buffer) {
  ParkedBuffer p;
  for (uint16_t i = 0; i < kTextBufferBytes; ++i) p[i] = c.d.byte(buffer.at() + i);
  return p;
}

void unpark(Context& c, const TextBufferRef& buffer, const ParkedBuffer& p) {
  for (uint16_t i = 0; i < kTextBufferBytes; ++i) c.d.setByte(buffer.at() + i, p[i]);
}

// The document on the body, from its first byte to its NUL, with no room
// to insert; the window's top edge shows the word.
void setOnBody(Context& c, Pos text, Pos body) {
  TextBufferRef doc = c.doc();
  Pos nul = Pos(body + titleLength(c.d, body));
  doc.setStart(body);
  doc.setCursor(body);
  doc.setEnd(nul);
  doc.setLimit(nul);
  doc.setTitle(text);
  doc.setPageLength(kWordPageLength);
  c.s.setWord(Field::currentLine, 0);
  c.s.setWord(Field::topLine, 0);
}

}  // namespace

void showWordText(Context& c, const LevelView& v) {
  Pos text = v.textOf(v.current());
  if (text == 0) return;
  Pos body = bodyOf(c.d, text);
  if (c.d.byte(body) == 0) return;
  TextBufferRef doc = c.doc(), saved = c.s.savedDocument();
  ParkedBuffer parkedDoc = park(c, doc), parkedSaved = park(c, saved);
  // While the word is shown, the main text (when it is the working one) is
  // also in savedDocument, where a stop of the host finds and keeps it.
  if (doc.start() == c.mem.textArea) saveDocument(c);
  setOnBody(c, text, body);
  enterLevelWindow(c);
  setCurrentColour(c, c.s.word(Field::textColour));
  uint8_t items = setMenuCount(c, Field::menuSelection, kReadingItems);
  editLoop(c);
  setMenuCount(c, Field::menuSelection, items);
  setCurrentExtension(c, FileKind::dictionary);
  setCurrentColour(c, c.s.word(Field::browserColour));
  leaveLevelWindow(c);
  unpark(c, doc, parkedDoc);
  unpark(c, saved, parkedSaved);
}
