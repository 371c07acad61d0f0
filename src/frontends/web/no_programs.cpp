// A browser has no host programs to start: utilitaires skips GLYPHOR.EXE
// and REGLO.EXE, as it does on a host where they cannot be found.
#include "platform/dos.h"

bool Dos::startProgram(const std::string&) { return false; }
