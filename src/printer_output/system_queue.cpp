// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "printer_output/system_queue.h"

#include <regex>

#include "printer_output/child_process.h"
#include "printer_output/pdf_folder.h"

namespace {

// A service that has not taken a job by then is taken to be stuck: the job
// is kept instead.
constexpr std::chrono::seconds kLpTime{15};
// A service that does not answer its check at once is not waited for: the
// job goes on, and its own time limit tells.
constexpr std::chrono::milliseconds kCheckTime{1000};
constexpr std::chrono::seconds kLpstatTime{5};

std::string firstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  return line.empty() ? text : line;
}

// lp's words about its standard input, " (0 file(s))", say nothing to the user.
std::string withoutFileCount(const std::string& line) {
  return std::regex_replace(line, std::regex(" \\([0-9]+ file\\(s\\)\\)$"), "");
}

// lpstat's words follow the locale: it is asked in the C one.
CommandResult lpstat(const std::vector<std::string>& args, std::chrono::milliseconds time) {
  std::vector<std::string> argv = {"env", "LC_ALL=C", "lpstat"};
  argv.insert(argv.end(), args.begin(), args.end());
  return runCommand(argv, "", time);
}

// The word CUPS uses for the paper: it gets the job's size, so that a queue
// whose paper differs neither shifts nor rescales the page.
const char* media(const printer_render::Paper& paper) { return paper == printer_render::kA4 ? "A4" : "Letter"; }

}  // namespace

// lpstat -r says whether the service runs, -d names its default queue, -a
// lists the queues with whether they accept jobs:
//   scheduler is running
//   system default destination: Bureau
//   Bureau accepting requests since ...
std::string SystemQueue::problem() {
  if (findOnPath("lp").empty()) return "the lp command of the printing service is not installed (Debian: cups-client)";
  if (findOnPath("lpstat").empty()) return "";
  CommandResult run = lpstat({"-r", "-d", "-a"}, kCheckTime);
  if (run.exitCode < 0) return "";
  const std::string& out = run.output;
  if (out.find("scheduler is not running") != std::string::npos) return "the printing service (CUPS) is not running";
  std::string queue = queue_;
  if (queue.empty()) {
    const std::string mark = "system default destination: ";
    size_t at = out.find(mark);
    if (at == std::string::npos) return "the printing service has no default printer";
    queue = out.substr(at + mark.size(), out.find_first_of("\r\n \t", at + mark.size()) - at - mark.size());
  }
  size_t line = 0;
  while (line < out.size()) {
    size_t end = out.find('\n', line);
    std::string text = out.substr(line, end == std::string::npos ? std::string::npos : end - line);
    if (text.rfind(queue + " accepting requests", 0) == 0) return "";
    if (text.rfind(queue + " not accepting requests", 0) == 0) return "printer " + queue + " does not accept jobs";
    if (end == std::string::npos) break;
    line = end + 1;
  }
  return "the printing service has no printer named " + queue;
}

PrinterDestination::Result SystemQueue::take(const std::vector<uint8_t>& job, const std::string& document) {
  std::string where = queue_.empty() ? "the default printer" : "printer " + queue_;
  std::string reason = problem();
  if (!reason.empty()) return {false, "cannot print on " + where + ": " + reason};
  std::vector<std::string> argv = {"lp"};
  if (!queue_.empty()) argv.insert(argv.end(), {"-d", queue_});
  argv.insert(argv.end(), {"-t", jobStem(document)});
  std::string data;
  if (raw_) {
    argv.insert(argv.end(), {"-o", "raw"});
    data.assign(job.begin(), job.end());
  } else {
    argv.insert(argv.end(), {"-o", std::string("media=") + media(paper_)});
    data = renderJobPdf(job, paper_, document);
  }
  CommandResult run = runCommand(argv, data, kLpTime);
  if (!run.started) return {false, "cannot print: lp cannot be started"};
  if (run.exitCode < 0)
    return {false, "cannot print on " + where + ": the printing service did not take the job within " +
                       std::to_string(kLpTime.count()) + " seconds"};
  if (run.exitCode != 0) {
    // lp says "The printer or class does not exist" for a service that is
    // not running too: the check says which it is.
    reason = problem();
    if (reason.empty()) reason = run.output.empty() ? "lp failed" : firstLine(run.output);
    return {false, "cannot print on " + where + ": " + reason};
  }
  return {true, "printed on " + where + (run.output.empty() ? "" : ": " + withoutFileCount(firstLine(run.output)))};
}

std::string SystemQueue::resendCommand(const std::filesystem::path& pdf, const std::filesystem::path& stream) {
  std::string command = "lp";
  if (!queue_.empty()) command += " -d " + shellWord(queue_);
  if (raw_) return command + " -o raw " + shellWord(stream.string());
  return command + " -o media=" + media(paper_) + " " + shellWord(pdf.string());
}

std::string systemDefaultQueue() {
  if (findOnPath("lpstat").empty()) return "";
  // lpstat says "system default destination: NAME".
  CommandResult run = lpstat({"-d"}, kLpstatTime);
  if (run.exitCode != 0) return "";
  const std::string mark = "system default destination: ";
  size_t at = run.output.find(mark);
  if (at == std::string::npos) return "";
  std::string name = run.output.substr(at + mark.size());
  return name.substr(0, name.find_first_of("\r\n \t"));
}
