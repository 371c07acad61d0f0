// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// `editeur --print FILE...`: each document printed as "Imprimer (normal)"
// prints it, one job each, with no front-end; what became of each job is
// said on standard error. And what every run that prints shares: where a
// job that failed is kept, and how the last jobs are waited for.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "frontends/host/run_host.h"
#include "printer_output/printer_connection.h"

// 0 when every document's job arrived, 1 when one did not, 2 when the
// destination is not one.
int printDocuments(const HostOptions& options, const Program& program);
// Where a job the destination did not take is kept: print/ in the state
// folder, else in the temporary folder.
std::vector<std::filesystem::path> printKeepFolders();
// As the program ends: the jobs still out are waited for, saying so when
// that takes more than a moment, and told.
void finishPrinting(PrinterConnection& printing, const std::string& program);
