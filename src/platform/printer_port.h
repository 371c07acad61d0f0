// The BIOS printer service (interrupt 17h) in front of a virtual printer
// that keeps every byte it is sent. Its status can be forced from tests, at
// once or after a number of printed bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class PrinterPort {
 public:
  static constexpr uint8_t kReady = 0x90;       // selected, not busy
  static constexpr uint8_t kOutOfPaper = 0x38;  // out of paper, selected, I/O error
  static constexpr uint8_t kNotReady = 0x21;    // the time-out and out-of-paper bits
  enum Function : uint8_t { print = 0, initialise = 1, status = 2 };

  // Returns the status byte, as the BIOS gives it in AH.
  uint8_t call(uint8_t function, uint8_t byte, uint16_t printer) {
    uint8_t st = currentStatus();
    if (st & kNotReady) return st;
    if (function == print) {
      (printer == 0 ? bytes : otherBytes).push_back(byte);
      if (paperLeft) --*paperLeft;
    }
    if (function == initialise) ++initialisations;
    return st;
  }

  std::vector<uint8_t> bytes;       // printer 0
  std::vector<uint8_t> otherBytes;  // any other printer number
  uint32_t initialisations = 0;
  std::optional<uint8_t> forcedStatus;
  // When set, the printer runs out of paper once that many more bytes were printed.
  std::optional<uint32_t> paperLeft;

 private:
  uint8_t currentStatus() const {
    if (forcedStatus) return *forcedStatus;
    return paperLeft && *paperLeft == 0 ? kOutOfPaper : kReady;
  }
};
