// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// lp, lp:QUEUE and lp-raw:QUEUE — each job handed to the system's printing
// service (CUPS) through its lp command: as the rendered PDF, or as the
// printer's own bytes for a queue that drives a real 9-needle printer.
// A PDF goes with its paper's size. Whether the service runs and has the
// queue is asked as each print starts (lpstat), so that what can be known
// then makes the printer not ready.
#pragma once

#include "printer_output/destination.h"

class SystemQueue : public PrinterDestination {
 public:
  // An empty queue is the system's default one.
  SystemQueue(std::string queue, bool raw, const printer_render::Paper& paper)
      : queue_(std::move(queue)), raw_(raw), paper_(paper) {}
  std::string problem() override;
  Result take(const std::vector<uint8_t>& job, const std::string& document) override;
  std::string resendCommand(const std::filesystem::path& pdf, const std::filesystem::path& stream) override;

 private:
  std::string queue_;
  bool raw_;
  printer_render::Paper paper_;
};

// The printing service's default queue, or empty when it has none (or
// cannot be asked).
std::string systemDefaultQueue();
