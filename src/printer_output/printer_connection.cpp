#include "printer_output/printer_connection.h"

#include <chrono>

std::unique_ptr<PrinterDestination> chooseDestination(const std::string& option, bool interactive,
                                                      const printer_render::Paper& paper, std::string& error) {
  if (!option.empty()) return makeDestination(option, paper, error);
  if (interactive) return defaultDestination(paper);
  return nullptr;
}

void connectPrinter(PrinterPort& port, PrinterDestination& destination, std::function<std::string()> document,
                    std::function<void(const std::string&)> tell) {
  // A reason is told once, not at every retry of the same print.
  auto told = std::make_shared<std::string>();
  port.destinationReady = [&destination, tell, told] {
    std::string problem = destination.problem();
    if (!problem.empty() && problem != *told) tell("printer not ready: " + problem);
    *told = problem;
    return problem.empty();
  };
  port.onJob = [&destination, document, tell](const std::vector<uint8_t>& job) {
    PrinterDestination::Result result = destination.take(job, document());
    if (!result.message.empty()) tell(result.message);
  };
  port.nowMs = [] {
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  };
}
