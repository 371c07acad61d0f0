// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// raw:FILE, or a plain path — the printer's bytes appended to FILE, job
// after job, as they would reach a printer plugged in there (a device such
// as /dev/usb/lp0 works too). A device is written within a time limit.
#pragma once

#include <filesystem>

#include "printer_output/destination.h"

class RawFile : public PrinterDestination {
 public:
  explicit RawFile(std::filesystem::path file) : file_(std::move(file)) {}
  std::string problem() override;
  Result take(const std::vector<uint8_t>& job, const std::string& document) override;
  std::string resendCommand(const std::filesystem::path& pdf, const std::filesystem::path& stream) override;

 private:
  std::filesystem::path file_;
};
