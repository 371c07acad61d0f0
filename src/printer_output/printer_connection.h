// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The machine's printer port joined to a destination: while the destination
// cannot be used the printer does not answer (the programs then say
// "PROBLEME D'IMPRIMANTE"), and each job the port closes is handed to it in
// the background, one after the other, so that printing never holds the
// program. A job the destination fails to take is kept, as its PDF and its
// printer bytes, in the first of the keep folders that can hold it (made
// by `makeFolder`, for the user alone).
// `tell` gets, on the program's thread, what the user should read: where a
// job went, or what failed, where the job is kept and how to send it again.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/printer_port.h"
#include "printer_output/destination.h"

// The destination the host options ask for: `option` as given to
// --printer, or the default one of the window and the terminal; none for
// headless runs without --printer, whose printer keeps its bytes only.
std::unique_ptr<PrinterDestination> chooseDestination(const std::string& option, bool interactive,
                                                      const printer_render::Paper& paper, std::string& error);

class PrinterConnection {
 public:
  PrinterConnection(PrinterDestination& destination, const printer_render::Paper& paper,
                    std::vector<std::filesystem::path> keepFolders, bool (*makeFolder)(const char*),
                    std::function<void(const std::string&)> tell);
  // Finishes first.
  ~PrinterConnection();
  PrinterConnection(const PrinterConnection&) = delete;
  PrinterConnection& operator=(const PrinterConnection&) = delete;

  // `document` names each job as it ends.
  void attach(PrinterPort& port, std::function<std::string()> document);
  // Tells the jobs taken or kept since the last call; true while some are
  // still out.
  bool tellDone();
  // Waits until every job handed on is taken or kept (each within the
  // destination's time limit), then tells them.
  void finish();
  // Waits at most `time` for the jobs still out; true when none is.
  bool waitFor(std::chrono::milliseconds time);
  // Jobs handed on so far, and those of them the destination did not take.
  size_t jobs() const { return jobs_; }
  size_t failed() const { return failed_; }

 private:
  struct Job {
    std::vector<uint8_t> bytes;
    std::string document;
  };
  void deliver();
  void stopWorker();
  std::string keep(const Job& job);

  PrinterDestination& destination_;
  printer_render::Paper paper_;
  std::vector<std::filesystem::path> keepFolders_;
  bool (*makeFolder_)(const char*);
  std::function<void(const std::string&)> tell_;
  std::string toldProblem_;  // a reason is told once, not at every retry of the same print
  size_t jobs_ = 0;
  size_t failed_ = 0;
  std::map<std::string, int> keptNumber_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> waiting_;
  std::vector<std::pair<bool, std::string>> done_;  // taken?, what to tell
  size_t out_ = 0;                                  // handed on, not yet told
  bool stopping_ = false;
  std::thread worker_;
};
