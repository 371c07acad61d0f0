// The common main of the programs: options, machine, front-end, and the
// engine run until the host stops it.
#pragma once

#include "app/context.h"
#include "frontends/headless/script_keyboard.h"

struct Program {
  const Edition& edition;
  void (*start)(Context&);
};

// The programs pass the choice of every front-end; tests that link no
// window or terminal get the headless one alone.
int runHost(int argc, char** argv, const Program& program, FrontEndFactory makeFrontEnd = makeHeadless);
