// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "print/text_printing.h"

#include "print/graphic_line.h"
#include "print/print_commands.h"
#include "print/printer_font.h"
#include "screen/printer_port.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

// Form feeds, carriage returns and line feeds go to the printer in special
// mode too.
constexpr uint8_t kFormFeed = 12;

// Lines past the table hold nothing: their start is the text's end.
Pos lineStart(const Context& c, int line) {
  return line >= 0 && line < LineTable::kEntries ? c.lines.entry(line) : c.doc().end();
}

}  // namespace

void sendChar(Context& c, uint8_t ch) {
  if (specialMode(c))
    addCharPicture(c, ch);
  else
    printerCall(c, ch);
}

void endLine(Context& c) {
  int k = c.s.byte(Field::lineSpacing);
  if (specialMode(c) && graphicLineHoldsAnything(c)) {
    printGraphicLine(c);  // its band ends with a carriage return and a line feed
    --k;
    if (c.s.flag(Field::messageShown) || doubleSizeFont(c)) return;
  }
  for (int i = 0; i < k; ++i) {
    printerCall(c, 13);
    if (c.s.flag(Field::lineFeedAfterReturn)) printerCall(c, 10);
  }
}

void printLine(Context& c, Pos start, uint16_t length) {
  for (int i = 0; i < c.s.byte(Field::leftMargin); ++i) sendChar(c, ' ');
  for (uint16_t i = 0; i < length; ++i) {
    uint8_t ch = c.d.byte(start + i);
    if (ch == 13) break;
    sendChar(c, ch);
  }
  endLine(c);
}

void printPages(Context& c) {
  int length = c.doc().pageLength();
  int first = c.s.word(Field::firstPrintPage);
  int last = c.s.word(Field::lastPrintPage);
  int line = (first - 1) * length;
  if (c.ed.formFeedEveryPage) printerCall(c, kFormFeed);
  for (int page = first; page <= last; ++page) {
    for (int i = 0; i < length; ++i, ++line) {
      Pos start = lineStart(c, line);
      Pos next = lineStart(c, line + 1);
      printLine(c, start, next > start ? uint16_t(next - start) : 0);
      if (c.s.flag(Field::messageShown)) return;
    }
    if (c.ed.formFeedEveryPage || page < last) printerCall(c, kFormFeed);
  }
}

// The whole command, every copy, is one job: one PDF, one job on the
// system's printer.
void printText(Context& c) {
  if (initPrinter(c, c.s.word(Field::printerPort))) {
    endPrintJob(c);
    warn(c, Field::warnPrinterProblem);
    return;
  }
  for (int i = 0; i < c.s.byte(Field::copies); ++i) {
    printPages(c);
    if (c.s.flag(Field::messageShown)) break;
  }
  endPrintJob(c);
  c.s.setByte(Field::formatMenuOpen, 0);
}
