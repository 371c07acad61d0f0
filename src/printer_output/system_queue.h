// lp, lp:QUEUE and lp-raw:QUEUE — each job handed to the system's printing
// service (CUPS) through its lp command: as the rendered PDF, or as the
// printer's own bytes for a queue that drives a real 9-needle printer.
#pragma once

#include "printer_output/destination.h"

class SystemQueue : public PrinterDestination {
 public:
  // An empty queue is the system's default one.
  SystemQueue(std::string queue, bool raw, const printer_render::Paper& paper)
      : queue_(std::move(queue)), raw_(raw), paper_(paper) {}
  std::string problem() override;
  Result take(const std::vector<uint8_t>& job, const std::string& document) override;

 private:
  std::string queue_;
  bool raw_;
  printer_render::Paper paper_;
};

// The printing service's default queue, or empty when it has none (or
// cannot be asked).
std::string systemDefaultQueue();
