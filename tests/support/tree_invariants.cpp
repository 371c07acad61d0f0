// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "support/tree_invariants.h"

#include <algorithm>
#include <compare>
#include <cstring>
#include <vector>

namespace {

std::string at(Pos r, const std::string& what) { return "record " + std::to_string(r) + ": " + what; }

// Depth first with colours, one per record of the node table (every run
// lies in it by then): true when a record on the current path is reached
// again.
bool cycleFrom(const TreeImage& tree, Pos r, std::vector<uint8_t>& colour) {
  auto of = [&](Pos p) -> uint8_t& { return colour[(p - tree.root()) / kNodeSize]; };
  of(r) = 1;
  TreeNodeRef n = tree.node(r);
  Pos children = n.children();
  for (uint16_t k = 0, count = n.count(); k < count; ++k) {
    Pos child = Pos(children + kNodeSize * k);
    if (of(child) == 1 || (of(child) == 0 && cycleFrom(tree, child, colour))) return true;
  }
  of(r) = 2;
  return false;
}

}  // namespace

std::string checkTreeImage(const TreeImage& tree) {
  const DataSpace& d = tree.context().d;
  Pos root = tree.root(), pool = tree.poolStart();
  bool endKept = tree.area().poolEndField != Field::count;
  uint32_t end = endKept ? tree.poolEnd() : tree.areaEnd();
  if (pool < root + kNodeSize || (pool - root) % kNodeSize != 0 || pool > end) return "poolStart out of place";
  if (end >= tree.areaEnd() && endKept) return "poolEnd at or past the area's end";
  struct Text {
    Pos start;
    uint32_t end;
    auto operator<=>(const Text&) const = default;
  };
  struct Run {
    Pos first;
    uint16_t count;
    auto operator<=>(const Run&) const = default;
  };
  std::vector<Text> texts;
  std::vector<Run> runs;
  for (Pos r = root; r < pool; r = Pos(r + kNodeSize)) {
    TreeNodeRef n = tree.node(r);
    if (Pos t = n.text()) {
      if (t < pool || t >= end) return at(r, "text outside the pool");
      uint32_t p = t;
      for (int nuls = 0; nuls < 2; ++p) {
        if (p >= end) return at(r, "text without its two NULs");
        if (d.byte(p) == 0) ++nuls;
      }
      texts.push_back({t, p});
    }
    // A run of no records may keep its place: removing a parent's last
    // child leaves it for the editor to clear.
    uint16_t count = n.count();
    if (count == 0) continue;
    Pos children = n.children();
    if (children == 0) return at(r, "a count without a run");
    if (children < root + kNodeSize || (children - root) % kNodeSize != 0 ||
        children + uint32_t(kNodeSize) * count > pool)
      return at(r, "run outside the node table");
    runs.push_back({children, count});
  }
  // Records sharing a text list it once.
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  uint32_t covered = 0;
  for (auto [t, e] : texts) {
    if (t < covered) return "texts overlap at " + std::to_string(t);
    covered = e;
  }
  // The runs by their first record, each with the records that list it.
  std::sort(runs.begin(), runs.end());
  uint32_t runsCovered = 0;
  for (size_t k = 0; k < runs.size();) {
    size_t next = k + 1;
    while (next < runs.size() && runs[next].first == runs[k].first) ++next;
    Pos first = runs[k].first;
    if (first < runsCovered) return "runs overlap at " + std::to_string(first);
    if (runs[next - 1].count != runs[k].count) return "one run with two counts at " + std::to_string(first);
    if (next - k > 1 && !tree.area().sharedRuns) return "a run with two parents at " + std::to_string(first);
    runsCovered = first + uint32_t(kNodeSize) * runs[k].count;
    k = next;
  }
  std::vector<uint8_t> colour((pool - root) / kNodeSize);
  for (Pos r = root; r < pool; r = Pos(r + kNodeSize))
    if (colour[(r - root) / kNodeSize] == 0 && cycleFrom(tree, r, colour)) return at(r, "on a cycle");
  if (endKept) {
    // All zero: the first byte is, and each byte equals the next.
    size_t size = tree.areaEnd() - end;
    const uint8_t* free = d.view(end, uint32_t(size));
    if (free[0] != 0 || std::memcmp(free, free + 1, size - 1) != 0) {
      const uint8_t* p = std::find_if(free, free + size, [](uint8_t b) { return b != 0; });
      return "free space not zero at " + std::to_string(end + (p - free));
    }
  }
  return {};
}

std::string titleOf(const TreeImage& tree, Pos node) {
  const DataSpace& d = tree.context().d;
  std::string s;
  for (Pos p = tree.node(node).text(); p && d.byte(p); ++p) s += char(d.byte(p));
  return s;
}

std::string treeShape(const TreeImage& tree, Pos node) {
  std::string s;
  TreeNodeRef n = tree.node(node);
  for (uint16_t k = 0; k < n.count(); ++k) {
    Pos child = Pos(n.children() + kNodeSize * k);
    if (k) s += ",";
    s += tree.node(child).text() ? titleOf(tree, child) : "-";
    if (tree.node(child).count()) s += "(" + treeShape(tree, child) + ")";
  }
  return s;
}
