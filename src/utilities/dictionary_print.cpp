// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "utilities/dictionary_print.h"

#include "print/text_printing.h"
#include "screen/printer_port.h"
#include "text/line_layout.h"
#include "trees/tree_texts.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

constexpr uint16_t kTextWidth = 60;

// The text's lines are cut at the width as the editor cuts a document's,
// against the end of this text: the document may point anywhere by now
// (at the text edited last, say), and a text need not end with a line end.
void printEntry(Context& c, Pos text) {
  if (text == 0) return;
  for (Pos p = text; c.d.byte(p) != 0; p = Pos(p + 1)) sendChar(c, c.d.byte(p));
  endLine(c);
  Pos body = bodyOf(c.d, text), end = nulEnded(c.d, body);
  for (Pos line = body; line < end;) {
    Pos next = breakLine(c.d, line, end, kTextWidth);
    sendChar(c, ' ');
    for (Pos p = line; p < next && c.d.byte(p) != 13; p = Pos(p + 1)) sendChar(c, c.d.byte(p));
    endLine(c);
    line = next;
  }
  endLine(c);
}

}  // namespace

// The whole dictionary is one job.
void printDictionary(Context& c, const TreeImage& tree) {
  if (initPrinter(c, c.s.word(Field::printerPort))) {
    endPrintJob(c);
    warn(c, Field::warnPrinterProblem);
    return;
  }
  TreeNodeRef root = tree.node(tree.root());
  printEntry(c, root.text());
  for (uint16_t i = 0; i < root.count(); ++i) printEntry(c, tree.node(Pos(root.children() + kNodeSize * i)).text());
  endPrintJob(c);
}
