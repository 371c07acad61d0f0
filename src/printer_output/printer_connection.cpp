// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "printer_output/printer_connection.h"

#include <chrono>

#include "printer_output/job_files.h"
#include "printer_output/pdf_folder.h"

// Carries finished print jobs from the emulated port to a destination without holding up the
// program. The port's callback queues each job and starts a worker thread if none runs; the worker
// delivers, keeps failed jobs in a fallback folder, and leaves result lines that tellDone() later
// reports on its caller's thread. One mutex guards the queue, the results and the count of jobs
// not yet told.
std::unique_ptr<PrinterDestination> chooseDestination(const std::string& option, bool interactive,
                                                      const printer_render::Paper& paper, std::string& error) {
  if (!option.empty()) return makeDestination(option, paper, error);
  if (interactive) return defaultDestination(paper);
  return nullptr;
}

PrinterConnection::PrinterConnection(PrinterDestination& destination, const printer_render::Paper& paper,
                                     std::vector<std::filesystem::path> keepFolders, bool (*makeFolder)(const char*),
                                     std::function<void(const std::string&)> tell)
    : destination_(destination),
      paper_(paper),
      keepFolders_(std::move(keepFolders)),
      makeFolder_(makeFolder),
      tell_(std::move(tell)) {}

// The worker uses this object's members, so it must have ended before they go; the destination
// must still exist here.
PrinterConnection::~PrinterConnection() { finish(); }

// The callbacks hold `this`, so the port must not call them once the connection is gone.
void PrinterConnection::attach(PrinterPort& port, std::function<std::string()> document) {
  port.destinationReady = [this] {
    std::string problem = destination_.problem();
    // A lasting problem is told once; a ready printer clears the memory, so the same problem is
    // told again if it returns.
    if (!problem.empty() && problem != toldProblem_) tell_("printer not ready: " + problem);
    toldProblem_ = problem;
    return problem.empty();
  };
  port.onJob = [this, document](const std::vector<uint8_t>& bytes) {
    std::lock_guard lock(mutex_);
    waiting_.push_back({bytes, document()});
    ++jobs_;
    ++out_;
    if (!worker_.joinable()) worker_ = std::thread([this] { deliver(); });
    changed_.notify_all();
  };
  port.checkOutstanding = [this] { return tellDone(); };
  port.nowMs = [] {
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  };
}

// The worker: each job in turn, until finish() has seen the last one.
void PrinterConnection::deliver() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    // Stopping alone does not end the worker: jobs still waiting are delivered first.
    if (waiting_.empty()) return;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    // Delivery can be slow, so it runs unlocked and new jobs can be queued meanwhile.
    lock.unlock();
    PrinterDestination::Result result = destination_.take(job.bytes, job.document);
    std::string told = result.message;
    if (!result.done) {
      if (!told.empty() && told.back() == '.') told.pop_back();
      told += (told.empty() ? "" : "; ") + keep(job);
    }
    lock.lock();
    done_.emplace_back(result.done, told);
    changed_.notify_all();
  }
}

// Run on the worker.
std::string PrinterConnection::keep(const Job& job) {
  std::string stem = jobStem(job.document);
  std::string why;
  for (const auto& folder : keepFolders_) {
    why = makeFolder_(folder.c_str()) ? folderProblem(folder) : "the folder " + folder.string() + " cannot be made";
    if (!why.empty()) continue;
    NewFiles kept = writeNewFiles(folder, stem,
                                  {{"pdf", renderJobPdf(job.bytes, paper_, job.document)},
                                   {"prn", std::string(job.bytes.begin(), job.bytes.end())}},
                                  keptNumber_.try_emplace(folder.string() + "/" + stem, 1).first->second);
    if (kept.paths.empty()) {
      why = kept.problem;
      continue;
    }
    std::string again = destination_.resendCommand(kept.paths[0], kept.paths[1]);
    return "the job is kept as " + kept.paths[0].string() + " (its printer bytes beside it, " +
           kept.paths[1].filename().string() + ")" + (again.empty() ? "" : "; send it again with: " + again);
  }
  return "the job could not be kept either: " + (why.empty() ? "no folder to keep it in" : why);
}

bool PrinterConnection::tellDone() {
  std::vector<std::pair<bool, std::string>> done;
  bool stillOut;
  {
    std::lock_guard lock(mutex_);
    done.swap(done_);
    // Jobs count as out until told: with 3 out and 2 done, 1 remains and the answer is true.
    out_ -= done.size();
    stillOut = out_ > 0;
  }
  for (const auto& [taken, line] : done) {
    if (!taken) ++failed_;
    if (!line.empty()) tell_(line);
  }
  return stillOut;
}

bool PrinterConnection::waitFor(std::chrono::milliseconds time) {
  std::unique_lock lock(mutex_);
  // True once every job not yet told has its result, at once when there is none; false when the
  // time runs out.
  return changed_.wait_for(lock, time, [this] { return done_.size() == out_; });
}

void PrinterConnection::finish() {
  // The worker ends first, so that tellDone() sees the last results.
  stopWorker();
  tellDone();
}

void PrinterConnection::stopWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
  }
  // Joined without the lock, which the worker needs to finish.
  if (worker_.joinable()) worker_.join();
  std::lock_guard lock(mutex_);
  stopping_ = false;  // a later job starts a new worker
}
