// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "support/outline_file.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace {

// Builds the bytes of an outline file from a tree of PlanEntry. planFile orders the runs of
// children and numbers the records, then fills a table of six-byte records and appends the texts
// behind it, with putWord storing each 16-bit value low byte first. The numbering is complete
// before any byte is written, so a parent can point to its run wherever that lies.
void putWord(std::string& s, size_t at, uint16_t v) {
  s[at] = char(v & 0xFF);
  s[at + 1] = char(v >> 8);
}

}  // namespace

std::string planFile(const PlanEntry& root, bool deepRunsFirst) {
  // The runs level by level: each is the children of one entry.
  std::vector<const PlanEntry*> parents = {&root};
  // Goes by index because parents grows inside the loop, which would invalidate iterators.
  for (size_t i = 0; i < parents.size(); ++i)
    for (const PlanEntry& child : parents[i]->children)
      if (!child.children.empty()) parents.push_back(&child);
  std::vector<const PlanEntry*> runOrder;
  for (const PlanEntry* p : parents)
    if (!p->children.empty()) runOrder.push_back(p);
  if (deepRunsFirst) std::reverse(runOrder.begin(), runOrder.end());
  // Records: the root, then each run.
  std::map<const PlanEntry*, uint16_t> recordOf, runOf;
  std::vector<const PlanEntry*> records = {&root};
  recordOf[&root] = 0;
  for (const PlanEntry* p : runOrder) {
    runOf[p] = uint16_t(records.size());
    for (const PlanEntry& child : p->children) {
      recordOf[&child] = uint16_t(records.size());
      records.push_back(&child);
    }
  }
  std::string file(6 * records.size(), '\0');
  for (size_t r = 0; r < records.size(); ++r) {
    const PlanEntry* e = records[r];
    if (e->hasText) {
      putWord(file, 6 * r, uint16_t(file.size()));
      file += e->title + '\0' + e->body + '\0';
    }
    if (!e->children.empty()) {
      // For a root with two childless children the run starts at record 1: offset 6, count 2, and
      // the texts begin at 18.
      putWord(file, 6 * r + 2, uint16_t(6 * runOf[e]));
      putWord(file, 6 * r + 4, uint16_t(e->children.size()));
    }
  }
  return file;
}
