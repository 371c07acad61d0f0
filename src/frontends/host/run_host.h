// The common main of the programs: options, machine, front-end, and the
// engine run until the host stops it.
#pragma once

#include "app/context.h"

struct Program {
  const Edition& edition;
  void (*start)(Context&);
};

int runHost(int argc, char** argv, const Program& program);
