// Included last by every engine source: the engine reaches the host only
// through the platform layer, so the host's own services are poisoned here.
#pragma once

#pragma GCC poison fopen fclose fread fwrite printf fprintf puts getenv system exit abort
#pragma GCC poison malloc free new_handler
