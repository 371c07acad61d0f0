// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The BIOS printer service (interrupt 17h) in front of a virtual printer
// that keeps every byte it is sent. Its status can be forced from tests, at
// once or after a number of printed bytes.
//
// The bytes of the first printer are also cut into jobs for the host: a job
// is what was printed between two job ends. The engine ends a job when a
// print command is done; bytes printed outside a command (a file saved
// under the name PRN) end theirs after kIdleCloseMs without a byte, when
// the front-end, waiting for a key, calls closeIfIdle.
//
// The host hands jobs on in the background: while some are still out, a
// waiting front-end comes back every kOutstandingCheckMs, and closeIfIdle
// asks the host to tell what became of them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class PrinterPort {
 public:
  static constexpr uint8_t kReady = 0x90;       // selected, not busy
  static constexpr uint8_t kOutOfPaper = 0x38;  // out of paper, selected, I/O error
  static constexpr uint8_t kNotReady = 0x21;    // the time-out and out-of-paper bits
  static constexpr uint8_t kTimedOut = 0x09;    // time-out, I/O error: no printer answers
  static constexpr uint32_t kIdleCloseMs = 2000;
  static constexpr int64_t kOutstandingCheckMs = 200;
  enum Function : uint8_t { print = 0, initialise = 1, status = 2 };

  // Returns the status byte, as the BIOS gives it in AH.
  uint8_t call(uint8_t function, uint8_t byte, uint16_t printer) {
    if (function == initialise) checked_ = false;
    uint8_t st = currentStatus();
    if (printer == 0 && !destinationUsable()) st = kTimedOut;
    if (st & kNotReady) return st;
    if (function == print) {
      (printer == 0 ? bytes : otherBytes).push_back(byte);
      if (printer == 0) {
        job_.push_back(byte);
        if (nowMs) lastByteMs_ = nowMs();
      }
      if (paperLeft) --*paperLeft;
    }
    if (function == initialise) ++initialisations;
    return st;
  }

  // Prints the bytes one call each, until one is refused: 0, or the status
  // that refused it. While nothing can refuse (no status forced, no paper
  // counted, the destination usable) they go in at once.
  uint8_t printEach(std::span<const uint8_t> data, uint16_t printer) {
    if (data.empty()) return 0;
    if (forcedStatus || paperLeft) {
      for (uint8_t b : data)
        if (uint8_t st = call(print, b, printer); st & kNotReady) return st;
      return 0;
    }
    if (printer == 0 && !destinationUsable()) return kTimedOut;  // the first byte's answer
    std::vector<uint8_t>& to = printer == 0 ? bytes : otherBytes;
    to.insert(to.end(), data.begin(), data.end());
    if (printer == 0) {
      job_.insert(job_.end(), data.begin(), data.end());
      if (nowMs) lastByteMs_ = nowMs();
    }
    return 0;
  }

  // A print command ended: its bytes go to the host as one job.
  void endJob() {
    checked_ = false;
    if (job_.empty()) return;
    std::vector<uint8_t> job;
    job.swap(job_);
    if (onJob) onJob(job);
    outstanding_ = bool(checkOutstanding);
  }

  // Milliseconds until the bytes printed so far end their job for want of
  // more, or until the jobs still out are looked at again; -1 when neither
  // is to come.
  int64_t idleCloseInMs() const {
    int64_t left = looseBytesCloseInMs();
    if (outstanding_) left = left < 0 ? kOutstandingCheckMs : std::min(left, kOutstandingCheckMs);
    return left;
  }
  void closeIfIdle() {
    if (looseBytesCloseInMs() == 0) endJob();
    if (outstanding_) outstanding_ = checkOutstanding();
  }

  std::vector<uint8_t> bytes;       // printer 0
  std::vector<uint8_t> otherBytes;  // any other printer number
  uint32_t initialisations = 0;
  std::optional<uint8_t> forcedStatus;
  // When set, the printer runs out of paper once that many more bytes were printed.
  std::optional<uint32_t> paperLeft;

  // Host side. Whether the host can take a job now, asked when a printer
  // is initialised or a job begins: a printer that cannot print times out.
  std::function<bool()> destinationReady;
  std::function<void(const std::vector<uint8_t>&)> onJob;
  std::function<uint64_t()> nowMs;
  // Tells what became of the jobs handed on; true while some are still out.
  std::function<bool()> checkOutstanding;

 private:
  uint8_t currentStatus() const {
    if (forcedStatus) return *forcedStatus;
    return paperLeft && *paperLeft == 0 ? kOutOfPaper : kReady;
  }
  // -1 when there are none or the host keeps no time.
  int64_t looseBytesCloseInMs() const {
    if (job_.empty() || !nowMs) return -1;
    return std::max<int64_t>(int64_t(lastByteMs_ + kIdleCloseMs) - int64_t(nowMs()), 0);
  }
  // Asked again on every call while the answer is no, so that a retry
  // sees a destination that was put right.
  bool destinationUsable() {
    if (!destinationReady) return true;
    if (!checked_ || !usable_) usable_ = destinationReady();
    checked_ = true;
    return usable_;
  }

  std::vector<uint8_t> job_;
  uint64_t lastByteMs_ = 0;
  bool outstanding_ = false;
  bool checked_ = false;
  bool usable_ = true;
};
