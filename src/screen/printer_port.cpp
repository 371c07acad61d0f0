// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "screen/printer_port.h"

#include <array>
#include <span>

#include "app/no_host.h"

namespace {

constexpr uint8_t kEsc = 27;
constexpr uint8_t kBandColumnsLow = 128;  // 2 * 256 + 128 = 640 columns
constexpr uint8_t kBandColumnsHigh = 2;
constexpr uint8_t kJoinedSpacing[] = {kEsc, '3', 24};  // 24/216 inch: one band's height
constexpr uint8_t kNormalSpacing[] = {kEsc, '2'};      // 1/6 inch
constexpr uint8_t kLineEnd[] = {13, 10};

uint8_t var(const Context& c, uint16_t v) { return c.d.byte(c.mem.printState + v); }

// Sends the bytes to the selected printer: 0, or the status of the first
// byte refused, after which nothing more is sent.
uint8_t sendChecked(Context& c, std::span<const uint8_t> bytes) {
  return c.m.printer.printEach(bytes, var(c, print_var::printerNumber));
}

// The 8 dot columns of a cell, left to right, each with the top row in
// bit 7, at `columns`: the cell's 8 row bytes transposed as one 64-bit
// matrix (top row in the top byte), by swapping ever larger blocks across
// the diagonal.
void putCellColumns(const Context& c, Pos band, uint16_t cell, uint8_t* columns) {
  uint64_t x = 0;
  for (uint32_t r = 0; r < 8; ++r) x = x << 8 | c.d.byte(band + 80u * r + cell);
  uint64_t t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAull;
  x ^= t ^ (t << 7);
  t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCull;
  x ^= t ^ (t << 14);
  t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ull;
  x ^= t ^ (t << 28);
  for (int j = 0; j < 8; ++j) columns[j] = uint8_t(x >> (56 - 8 * j));
}

}  // namespace

uint8_t initPrinter(Context& c, uint16_t settingsWord) {
  c.d.setByte(c.mem.printState + print_var::imageDensity, uint8_t(settingsWord));
  c.d.setByte(c.mem.printState + print_var::printerNumber, uint8_t(settingsWord >> 8));
  uint8_t status = c.m.printer.call(PrinterPort::initialise, 0, var(c, print_var::printerNumber));
  return status & kPrinterNotReady ? status : 0;
}

uint8_t printBand(Context& c, Pos band, uint16_t spacing) {
  std::array<uint8_t, 5 + 8 * 80> image{kEsc, '*', var(c, print_var::imageDensity), kBandColumnsLow, kBandColumnsHigh};
  for (uint16_t cell = 0; cell < 80; ++cell) putCellColumns(c, band, cell, &image[5 + 8 * cell]);
  uint8_t failed = spacing == 0 ? sendChecked(c, kJoinedSpacing) : sendChecked(c, kNormalSpacing);
  if (!failed) failed = sendChecked(c, image);
  if (!failed) failed = sendChecked(c, kLineEnd);
  return failed;
}

uint8_t printerCall(Context& c, uint16_t functionAndByte) {
  return c.m.printer.call(uint8_t(functionAndByte >> 8), uint8_t(functionAndByte), 0);
}

void endPrintJob(Context& c) { c.m.printer.endJob(); }
