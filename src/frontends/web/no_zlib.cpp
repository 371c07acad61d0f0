// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// A browser has no zlib to load: the printer's PDF pages are written
// uncompressed there.
#include "printer_render/deflate.h"

std::optional<std::string> printer_render::deflated(const std::string&) { return std::nullopt; }
