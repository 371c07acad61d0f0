#include "printer_output/system_queue.h"

#include "printer_output/child_process.h"
#include "printer_output/pdf_folder.h"

namespace {

constexpr std::chrono::seconds kLpTime{60};
constexpr std::chrono::seconds kLpstatTime{5};

std::string firstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  return line.empty() ? text : line;
}

}  // namespace

std::string SystemQueue::problem() {
  if (findOnPath("lp").empty()) return "the lp command of the printing service is not installed (Debian: cups-client)";
  return "";
}

PrinterDestination::Result SystemQueue::take(const std::vector<uint8_t>& job, const std::string& document) {
  std::string reason = problem();
  if (!reason.empty()) return {false, "cannot print: " + reason};
  std::vector<std::string> argv = {"lp"};
  if (!queue_.empty()) argv.insert(argv.end(), {"-d", queue_});
  argv.insert(argv.end(), {"-t", jobStem(document)});
  std::string data;
  if (raw_) {
    argv.insert(argv.end(), {"-o", "raw"});
    data.assign(job.begin(), job.end());
  } else {
    data = renderJobPdf(job, paper_, document);
  }
  CommandResult run = runCommand(argv, data, kLpTime);
  std::string where = queue_.empty() ? "the default printer" : "printer " + queue_;
  if (!run.started) return {false, "cannot print: lp cannot be started"};
  if (run.exitCode != 0)
    return {false, "cannot print on " + where + ": " + (run.output.empty() ? "lp failed" : firstLine(run.output))};
  return {true, "printed on " + where + (run.output.empty() ? "" : ": " + firstLine(run.output))};
}

std::string systemDefaultQueue() {
  if (findOnPath("lpstat").empty()) return "";
  // lpstat says "system default destination: NAME"; its words follow the
  // locale, so it is asked in the C one.
  std::string locale = "LC_ALL=C";
  CommandResult run = runCommand({"env", locale, "lpstat", "-d"}, "", kLpstatTime);
  if (run.exitCode != 0) return "";
  const std::string mark = "system default destination: ";
  size_t at = run.output.find(mark);
  if (at == std::string::npos) return "";
  std::string name = run.output.substr(at + mark.size());
  return name.substr(0, name.find_first_of("\r\n \t"));
}
