// What each way of presenting the machine provides: the keyboard, and hooks
// on the machine for sound and time.
#pragma once

#include <memory>
#include <string>

#include "frontends/host/host_options.h"
#include "platform/machine.h"

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  virtual Keyboard& keyboard() = 0;
  // Called once the machine exists: hook the speaker and the delays.
  virtual void attach(Machine&) {}
  // Called when the program has stopped, before the host's own outputs.
  virtual void finish(Machine&, const HostExit&) {}
};

// The front-end named by the options (or the default one); nothing, with
// error set, when it cannot be had.
std::unique_ptr<FrontEnd> makeFrontEnd(const HostOptions& options, std::string& error);
