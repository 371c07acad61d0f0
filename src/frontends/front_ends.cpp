#include "frontends/front_ends.h"

#include <unistd.h>

#include "frontends/headless/script_keyboard.h"
#include "frontends/sdl/sdl_front_end.h"
#include "frontends/terminal/terminal_front_end.h"

std::unique_ptr<FrontEnd> makeFrontEnd(const HostOptions& options, std::string& error) {
  if (options.front == "headless") return makeHeadless(options, error);
  if (options.front == "sdl") return makeSdlFrontEnd(options, error);
  if (options.front == "terminal") return makeTerminalFrontEnd(options, error);
  std::string windowError;
  if (auto window = makeSdlFrontEnd(options, windowError, true)) return window;
  if (isatty(STDIN_FILENO)) return makeTerminalFrontEnd(options, error);
  if (!options.keysPath.empty()) return makeHeadless(options, error);
  error = "no display can be opened" + (windowError.empty() ? "" : " (" + windowError + ")") +
          " and standard input is not a terminal; give --front=headless --keys=SCRIPT to run without either";
  return nullptr;
}
