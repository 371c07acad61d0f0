// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Outline files (PLN) built byte by byte for tests, from a tree of entries.
#pragma once

#include <string>
#include <vector>

struct PlanEntry {
  std::string title;
  std::string body = {};
  std::vector<PlanEntry> children = {};
  bool hasText = true;  // false: a record that was never given a text
};

// The file of an outline whose root is `root`: the root record, then each
// run of children, level by level (or, with deepRunsFirst, the runs in the
// reverse order, each run still one block, so that children come before
// their parents in the table); then the texts in the same order, the
// root's first.
std::string planFile(const PlanEntry& root, bool deepRunsFirst = false);
