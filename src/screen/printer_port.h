// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The printer operations over the BIOS printer service: the printer check
// at the start of a job, the bit-image bands of special printing, and the
// plain bytes of every print.
#pragma once

#include "app/context.h"

// Status bits that stop an operation: time-out (bit 0), out of paper (bit 5).
constexpr uint8_t kPrinterNotReady = 0x21;

// Takes the density (low byte) and the printer number (high byte) from the
// settings word, initialises that printer; 0, or the failing status.
uint8_t initPrinter(Context& c, uint16_t settingsWord);
// Prints the 8 rows of 80 cells at `band` as 640 bit-image columns, joined
// to the next band when spacing is 0; 0, or the status of the byte that failed.
uint8_t printBand(Context& c, Pos band, uint16_t spacing);
// BIOS function (high byte) and byte (low byte) for printer 0; the status.
uint8_t printerCall(Context& c, uint16_t functionAndByte);
// Every print command calls this when it is done, whether it printed or
// not: the bytes it sent since its initPrinter are one job for the host
// (one PDF, one job on the system's printer). It sends nothing.
void endPrintJob(Context& c);
