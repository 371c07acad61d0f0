// A browser has no zlib to load: the printer's PDF pages are written
// uncompressed there.
#include "printer_render/deflate.h"

std::optional<std::string> printer_render::deflated(const std::string&) { return std::nullopt; }
