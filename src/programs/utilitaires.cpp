// utilitaires: the maintenance program, editing help and dictionary files
// and starting the character-shape editor and the configuration program.
#include "frontends/front_ends.h"
#include "frontends/host/run_host.h"
#include "utilities/run_utilities.h"

int main(int argc, char** argv) {
  return runHost(argc, argv, {editionUtilities(), [](Context& c) { startUtilities(c); }}, makeFrontEnd);
}
