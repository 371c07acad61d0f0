// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "screen/key_table.h"

#include "platform/pc_keys.h"

#include "app/no_host.h"

namespace {
// The code is wider than the scan so that it has the same type as the key constants and the result
// of keyCodeForScan.
struct ScanPair {
  uint8_t scan;
  uint16_t code;
};

// Searched in order; the end pair (scan 0) gives the code of every scan
// code not listed.
constexpr ScanPair kScanTable[] = {
    {pc_key::up.plain.scan, key::up},
    {pc_key::down.plain.scan, key::down},
    {pc_key::left.plain.scan, key::left},
    {pc_key::right.plain.scan, key::right},
    {pc_key::home.plain.scan, key::home},
    {pc_key::end.plain.scan, key::end},
    {pc_key::pageUp.plain.scan, key::pageUp},
    {pc_key::pageDown.plain.scan, key::pageDown},
    {pc_key::home.ctrl.scan, key::ctrlHome},
    {pc_key::end.ctrl.scan, key::ctrlEnd},
    {pc_key::insert.plain.scan, key::insert},
    {pc_key::del.plain.scan, key::del},
    {pc_key::left.ctrl.scan, key::ctrlLeft},
    {pc_key::right.ctrl.scan, key::ctrlRight},
    {pc_key::function(1).plain.scan, key::f1},
    {pc_key::function(2).plain.scan, key::f2},
    {pc_key::function(3).plain.scan, key::f3},
    {pc_key::function(4).plain.scan, key::f4},
    {pc_key::function(5).plain.scan, key::f5},
    {pc_key::function(6).plain.scan, key::f6},
    {pc_key::function(7).plain.scan, key::f7},
    {pc_key::function(8).plain.scan, key::f8},
    {pc_key::function(9).plain.scan, key::f9},
    {pc_key::function(10).plain.scan, key::f10},
    {0, key::other},
};
}  // namespace

// The loop has no length check: it relies on the closing pair with scan 0. A pair added after that
// one would never be reached, and of two pairs with the same scan the first wins.
uint16_t keyCodeForScan(uint8_t scan) {
  const ScanPair* p = kScanTable;
  while (p->scan != 0 && p->scan != scan) ++p;
  // p stands on the match or on the end pair, so both cases need only this return. A scan of 0
  // stops at the end pair too and gives key::other, 255.
  return p->code;
}
