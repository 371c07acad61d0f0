// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "trees/tree_check.h"

#include <algorithm>
#include <array>

#include "app/no_host.h"

namespace {

constexpr int kMaxRecords = std::max(kOutlineAreaSize, kDictionaryAreaSize) / kNodeSize;

// The image as read, its references file offsets: record i at start + 6 i.
struct Image {
  DataSpace& d;
  Pos start;
  uint16_t bytes;      // read from the file
  uint16_t poolStart;  // the first word
  int records() const { return poolStart / kNodeSize; }
  TreeNodeRef record(int i) const { return {d, Pos(start + kNodeSize * i)}; }
  uint8_t byte(uint32_t offset) const { return d.byte(start + offset); }
};

void cutRun(TreeNodeRef n) {
  n.setChildren(0);
  n.setCount(0);
}

// The offset just past the body's NUL of the text at `text`, or 0 when the
// bytes read end before it.
uint32_t textEnd(const Image& im, uint32_t text) {
  int nuls = 0;
  for (uint32_t p = text; p < im.bytes; ++p)
    if (im.byte(p) == 0 && ++nuls == 2) return p + 1;
  return 0;
}

// Texts are whole and disjoint; false when the root's is not.
bool checkTexts(const Image& im) {
  std::array<uint16_t, kMaxRecords> starts;
  int m = 0;
  for (int i = 0; i < im.records(); ++i) {
    TreeNodeRef n = im.record(i);
    uint16_t t = n.text();
    if (t == 0) continue;
    if (t < im.poolStart || t >= im.bytes)
      n.setText(0);
    else
      starts[m++] = t;
  }
  std::sort(starts.begin(), starts.begin() + m);
  m = int(std::unique(starts.begin(), starts.begin() + m) - starts.begin());
  // Walking the texts in pool order: one that begins inside the one before
  // is cut; once a text runs past the bytes read, every later one does too.
  std::array<uint16_t, kMaxRecords> whole;
  int w = 0;
  uint32_t covered = im.poolStart;
  for (int k = 0; k < m; ++k) {
    if (starts[k] < covered) continue;
    uint32_t end = textEnd(im, starts[k]);
    if (end == 0) break;
    whole[w++] = starts[k];
    covered = end;
  }
  for (int i = 0; i < im.records(); ++i) {
    TreeNodeRef n = im.record(i);
    if (n.text() != 0 && !std::binary_search(whole.begin(), whole.begin() + w, n.text())) n.setText(0);
  }
  return im.record(0).text() != 0;
}

// Runs lie in the table behind the root, and one run has one parent unless
// runs are shared, whole and alike.
void checkRuns(const Image& im, bool sharedRuns) {
  std::array<int16_t, kMaxRecords> owner;
  std::fill_n(owner.begin(), im.records(), int16_t(-1));
  for (int i = 0; i < im.records(); ++i) {
    TreeNodeRef n = im.record(i);
    uint32_t children = n.children(), count = n.count();
    if (children == 0 || count == 0 || children % kNodeSize != 0 || children + kNodeSize * count > im.poolStart) {
      cutRun(n);
      continue;
    }
    int first = int(children / kNodeSize), last = first + int(count);
    int o = owner[first];
    if (o >= 0 && sharedRuns && im.record(o).children() == children && im.record(o).count() == count) continue;
    if (std::any_of(owner.begin() + first, owner.begin() + last, [](int16_t x) { return x >= 0; })) {
      cutRun(n);
      continue;
    }
    std::fill(owner.begin() + first, owner.begin() + last, int16_t(i));
  }
}

// A depth-first walk from every record; the run that leads back to a
// record on the current path is cut.
void cutCycles(const Image& im) {
  enum : uint8_t { unseen, onPath, done };
  struct Step {
    uint16_t record, next;
  };
  std::array<uint8_t, kMaxRecords> state;
  std::fill_n(state.begin(), im.records(), uint8_t(unseen));
  std::array<Step, kMaxRecords> path;
  for (int s = 0; s < im.records(); ++s) {
    if (state[s] != unseen) continue;
    int depth = 0;
    path[depth++] = {uint16_t(s), 0};
    state[s] = onPath;
    while (depth > 0) {
      Step& step = path[depth - 1];
      TreeNodeRef n = im.record(step.record);
      if (step.next >= n.count()) {
        state[step.record] = done;
        --depth;
        continue;
      }
      int child = n.children() / kNodeSize + step.next++;
      if (state[child] == onPath) {
        cutRun(n);
      } else if (state[child] == unseen) {
        state[child] = onPath;
        path[depth++] = {uint16_t(child), 0};
      }
    }
  }
}

// Records out of the root's reach mean nothing, yet one could share a run
// that the editor changes through its one parent in reach, and keep a stale
// count: they are emptied.
void clearOutOfReach(const Image& im) {
  std::array<bool, kMaxRecords> reached{};
  std::array<uint16_t, kMaxRecords> waiting;
  int n = 0;
  reached[0] = true;
  waiting[n++] = 0;
  while (n > 0) {
    TreeNodeRef r = im.record(waiting[--n]);
    int first = r.children() / kNodeSize;
    for (int k = first; k < first + r.count(); ++k)
      if (!reached[k]) {
        reached[k] = true;
        waiting[n++] = uint16_t(k);
      }
  }
  for (int i = 1; i < im.records(); ++i)
    if (!reached[i]) {
      im.record(i).setText(0);
      cutRun(im.record(i));
    }
}

}  // namespace

bool repairTreeImage(const TreeImage& tree, uint16_t bytes) {
  Context& c = tree.context();
  if (bytes < kNodeSize) return false;
  uint16_t poolStart = c.d.word(tree.root());
  if (poolStart < kNodeSize || poolStart % kNodeSize != 0 || poolStart > bytes || poolStart / kNodeSize > kMaxRecords)
    return false;
  Image im{c.d, tree.root(), bytes, poolStart};
  if (!checkTexts(im)) return false;
  checkRuns(im, tree.area().sharedRuns);
  cutCycles(im);
  clearOutOfReach(im);
  return true;
}
