// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The whole text's page range, and the printing of a document without its
// screens.
#include "app/startup.h"
#include "files/first_document.h"
#include "print/print_commands.h"
#include "text/line_layout.h"
#include "text/text_buffer.h"

#include "app/no_host.h"

void selectWholeText(Context& c) {
  uint16_t length = c.doc().pageLength();
  if (length == 0) length = 1;  // a zero page length from a file would divide by zero
  c.s.setWord(Field::firstPrintPage, 1);
  c.s.setWord(Field::lastPrintPage, uint16_t((lineCount(c) + 1) / length + 1));
}

bool printDocument(Context& c) {
  prepareMachine(c);
  c.d.fill(c.mem.textArea, c.mem.clearedBlockSize, 0);
  initDocument(c);
  restoreDocument(c);
  if (loadFirstDocument(c)) return false;
  relayoutAll(c);  // as the editing screen lays the text out when it is entered
  selectWholeText(c);
  printText(c);
  return true;
}
