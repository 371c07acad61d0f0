// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The transfers of the outline menu: the outline copied into the document
// at its cursor, the titles as an indented list, the bodies as indented
// paragraphs broken where the document will break them, or both.
#include <algorithm>

#include "text/line_layout.h"
#include "text/text_buffer.h"
#include "trees/outline_commands.h"
#include "trees/tree_image.h"
#include "trees/tree_texts.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

bool includes(OutlineParts parts, OutlineParts part) { return (int(parts) & int(part)) != 0; }

// Inserts at the document's cursor until the document is full: the first
// refused byte has given "PLUS DE PLACE", and the rest of the walk inserts
// nothing (and does not beep again for every byte).
class Insertion {
 public:
  explicit Insertion(Context& c) : c_(c) {}
  Context& context() const { return c_; }
  void put(uint8_t byte) {
    if (!full_ && !insertChar(c_, byte)) full_ = true;
  }
  void spaces(int n) {
    for (int i = 0; i < n; ++i) put(' ');
  }
  // The bytes from `from` up to `to` (exclusive).
  void bytes(Pos from, Pos to) {
    for (Pos p = from; p < to; p = Pos(p + 1)) put(c_.d.byte(p));
  }

 private:
  Context& c_;
  bool full_ = false;
};

void insertTitle(Insertion& in, Pos text, int depth) {
  in.spaces(2 * depth);
  in.bytes(text, Pos(text + titleLength(in.context().d, text)));
  in.put(13);
}

// Each line of the body, as lines of the page width less the indentation
// cut it, after the indentation; a line without a line end is filled with
// spaces to the full page width, so that the document breaks it there.
void insertBody(Insertion& in, Pos body, int depth) {
  Context& c = in.context();
  TextBufferRef doc = c.doc();
  int width = doc.pageWidth(), indent = 2 * depth + 1;
  Pos end = nulEnded(c.d, body);
  for (Pos p = body; p < end;) {
    Pos next = breakLine(c.d, p, end, uint16_t(std::max(1, width - indent)));
    in.spaces(indent);
    in.bytes(p, next);
    if (c.d.byte(Pos(next - 1)) != 13) in.spaces(width - indent - (next - p));
    p = next;
  }
  in.put(13);
}

// The node's title line and body paragraph, then its children one level
// deeper, in preorder; a node without text gives nothing but its children.
void transferNode(Insertion& in, const TreeImage& tree, Pos node, int depth, OutlineParts parts) {
  TreeNodeRef n = tree.node(node);
  if (Pos text = n.text()) {
    if (includes(parts, OutlineParts::titles)) insertTitle(in, text, depth);
    if (includes(parts, OutlineParts::bodies)) insertBody(in, bodyOf(tree.context().d, text), depth);
  }
  for (uint16_t i = 0; i < n.count(); ++i) transferNode(in, tree, Pos(n.children() + kNodeSize * i), depth + 1, parts);
}

}  // namespace

void transferOutline(Context& c, OutlineParts parts) {
  showMessage(c, Field::textPleaseWait);
  Insertion in(c);
  TreeImage tree(c, outlineTree(c));
  transferNode(in, tree, tree.root(), 0, parts);
  relayoutAll(c);
  // A transfer cut short, or a text laid out past its last line, keeps its
  // warning on the message line.
  if (!c.s.flag(Field::messageShown)) clearMessage(c);
}
