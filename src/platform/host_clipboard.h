// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The host's clipboard. The PC had none: the wastebasket was the programs'
// only clipboard. The engine hands over the wastebasket's text each time
// "Copier" or "Couper" fills it, so that other programs can paste it; a
// front-end with a clipboard puts it there (in its own encoding), headless
// runs keep only the last text handed over.
#pragma once

#include <functional>
#include <string>

class HostClipboard {
 public:
  // Code page 437 bytes, a carriage return at the end of each paragraph.
  void exportText(std::string cp437Text) {
    last_ = std::move(cp437Text);
    if (onExport) onExport(last_);
  }
  const std::string& lastExported() const { return last_; }

  std::function<void(const std::string&)> onExport;

 private:
  std::string last_;
};
