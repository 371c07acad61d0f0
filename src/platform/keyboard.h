// The BIOS keyboard service: wait for a keystroke, giving its character byte
// and scan code. A front-end implements it; while it waits it shows the
// screen and services its window or terminal. When the host must stop the
// program it throws HostExit from here.
#pragma once

#include <cstdint>

struct Keystroke {
  uint8_t character = 0;
  uint8_t scan = 0;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual Keystroke readKeystroke() = 0;
};
