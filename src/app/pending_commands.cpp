// Commands whose subsystems are not built yet: each does nothing, as a
// missing file or an empty menu would. Remove an entry when its subsystem
// provides it.
#include "app/commands.h"

#include "app/no_host.h"

void pageLayoutMenu(Context&) {}
void searchMenu(Context&) {}
void wastebasketMenu(Context&) {}
void filesMenu(Context&) {}
void printMenu(Context&) {}
void outlineMenu(Context&) {}
void selectionCommand(Context&, int) {}
void emptyWastebasketNow(Context&) {}
void searchAgain(Context&) {}
void dictionaryBrowser(Context&) {}
void helpBrowser(Context&) {}
void loadStartTrees(Context&) {}
void installDiskErrorHandler(Context&) {}
