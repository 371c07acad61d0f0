// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The pages of a job as a PDF: every dot a round dot of the needle's size
// at its exact place (each character picture and each needle column drawn
// once as a form and placed where it was printed), and under them the
// characters printed in text mode as invisible text, so that the pages
// can be searched and copied from.
#pragma once

#include <string>

#include "printer_render/printed_sheets.h"

namespace printer_render {

// `title`: UTF-8, for the document's information.
std::string writePdf(const PrintedSheets& sheets, const std::string& title);

}  // namespace printer_render
