// The BIOS printer service (interrupt 17h) in front of a virtual printer
// that keeps every byte it is sent. Its status can be forced from tests.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class PrinterPort {
 public:
  static constexpr uint8_t kReady = 0x90;  // selected, not busy
  enum Function : uint8_t { print = 0, initialise = 1, status = 2 };

  // Returns the status byte, as the BIOS gives it in AH.
  uint8_t call(uint8_t function, uint8_t byte, uint16_t printer) {
    uint8_t st = forcedStatus.value_or(kReady);
    if (st & 0x21) return st;
    if (function == print) (printer == 0 ? bytes : otherBytes).push_back(byte);
    if (function == initialise) ++initialisations;
    return st;
  }

  std::vector<uint8_t> bytes;       // printer 0
  std::vector<uint8_t> otherBytes;  // any other printer number
  uint32_t initialisations = 0;
  std::optional<uint8_t> forcedStatus;
};
