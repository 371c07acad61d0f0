#include "utilities/dictionary_print.h"

#include "print/text_printing.h"
#include "screen/printer_port.h"
#include "text/line_layout.h"
#include "trees/tree_texts.h"
#include "ui/message_line.h"
#include "app/no_host.h"

namespace {

constexpr uint16_t kTextWidth = 60;

void printEntry(Context& c, Pos text) {
  if (text == 0) return;
  for (Pos p = text; c.d.byte(p) != 0; p = Pos(p + 1)) sendChar(c, c.d.byte(p));
  endLine(c);
  TextBufferRef doc = c.doc();
  uint16_t width = doc.pageWidth();
  doc.setPageWidth(kTextWidth);
  for (Pos line = bodyOf(c.d, text); c.d.byte(line) != 0;) {
    Pos next = nextLineStart(c, line);
    sendChar(c, ' ');
    for (Pos p = line; p < next && c.d.byte(p) != 13 && c.d.byte(p) != 0; p = Pos(p + 1)) sendChar(c, c.d.byte(p));
    endLine(c);
    if (next == line) break;
    line = next;
  }
  endLine(c);
  doc.setPageWidth(width);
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
