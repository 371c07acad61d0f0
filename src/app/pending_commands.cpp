// Commands whose subsystems are not built yet: each does nothing, as a
// missing file or an empty menu would. Remove an entry when its subsystem
// provides it.
#include "app/commands.h"
#include "edit/search.h"
#include "edit/selection.h"
#include "edit/wastebasket.h"
#include "trees/outline_commands.h"
#include "utilities/tree_editor.h"
#include "app/no_host.h"


// Outline, dictionary and help.
void editCurrentOutline(Context&) {}
void transferOutline(Context&, int) {}
void newOutline(Context&) {}

// Tree editor of utilitaires.
void editTree(Context&, TreeMode) {}
