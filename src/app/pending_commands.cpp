// Commands whose subsystems are not built yet: each does nothing, as a
// missing file or an empty menu would. Remove an entry when its subsystem
// provides it.
#include "app/commands.h"
#include "edit/search.h"
#include "edit/selection.h"
#include "edit/wastebasket.h"
#include "app/no_host.h"
