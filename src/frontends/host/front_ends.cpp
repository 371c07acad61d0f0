/*
 * Chooses the front-end from the options: headless or nothing, a null pointer with the reason in
 * error.
 */
#include "frontends/headless/script_keyboard.h"
#include "frontends/host/front_end.h"

std::unique_ptr<FrontEnd> makeFrontEnd(const HostOptions& options, std::string& error) {
  // A key script with no front-end named is enough to mean headless.
  if (options.front == "headless" || (options.front.empty() && !options.keysPath.empty()))
    return makeHeadless(options, error);
  error = options.front.empty() ? "no front-end available: give --front=headless --keys=SCRIPT"
                                : "the " + options.front + " front-end is not available in this build";
  return nullptr;
}
