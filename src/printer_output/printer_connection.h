// The machine's printer port joined to a destination: while the destination
// cannot be used the printer does not answer (the programs then say
// "PROBLEME D'IMPRIMANTE"), and each job the port closes goes there.
// `tell` gets what the user should read: where a job went, or why it could not.
#pragma once

#include <functional>
#include <memory>

#include "platform/printer_port.h"
#include "printer_output/destination.h"

// The destination the host options ask for: `option` as given to
// --printer, or the default one of the window and the terminal; none for
// headless runs without --printer, whose printer keeps its bytes only.
std::unique_ptr<PrinterDestination> chooseDestination(const std::string& option, bool interactive,
                                                      const printer_render::Paper& paper, std::string& error);

void connectPrinter(PrinterPort& port, PrinterDestination& destination, std::function<std::string()> document,
                    std::function<void(const std::string&)> tell);
