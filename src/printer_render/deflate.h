// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The compression of the PDF writer's streams by zlib, loaded at the first
// stream rather than linked, so that a program that writes no PDF does not
// load it.
#pragma once

#include <optional>
#include <string>

namespace printer_render {

// The zlib stream (RFC 1950) of the bytes, or nothing when zlib cannot be
// had: the PDF stream is then written as it is.
std::optional<std::string> deflated(const std::string& bytes);

}  // namespace printer_render
