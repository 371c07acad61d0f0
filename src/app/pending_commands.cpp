// Commands whose subsystems are not built yet: each does nothing, as a
// missing file or an empty menu would. Remove an entry when its subsystem
// provides it.
#include "utilities/tree_editor.h"
#include "app/no_host.h"

// Tree editor of utilitaires.
void editTree(Context&, TreeMode) {}
