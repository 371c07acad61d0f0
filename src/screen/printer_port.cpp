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
  for (uint8_t b : bytes) {
    uint8_t status = c.m.printer.call(PrinterPort::print, b, var(c, print_var::printerNumber));
    if (status & kPrinterNotReady) return status;
  }
  return 0;
}

// The 8 dot columns of a cell, left to right, each with the top row in
// bit 7: the transposition of the cell's 8 row bytes.
std::array<uint8_t, 8> cellColumns(const Context& c, Pos band, uint16_t cell) {
  std::array<uint8_t, 8> columns{};
  for (int r = 0; r < 8; ++r) {
    uint8_t row = c.d.byte(band + 80u * r + cell);
    for (int j = 0; j < 8; ++j)
      if (row & (0x80 >> j)) columns[j] = uint8_t(columns[j] | (0x80 >> r));
  }
  return columns;
}

}  // namespace

uint8_t initPrinter(Context& c, uint16_t settingsWord) {
  c.d.setByte(c.mem.printState + print_var::imageDensity, uint8_t(settingsWord));
  c.d.setByte(c.mem.printState + print_var::printerNumber, uint8_t(settingsWord >> 8));
  uint8_t status = c.m.printer.call(PrinterPort::initialise, 0, var(c, print_var::printerNumber));
  return status & kPrinterNotReady ? status : 0;
}

uint8_t printBand(Context& c, Pos band, uint16_t spacing) {
  const uint8_t header[] = {kEsc, '*', var(c, print_var::imageDensity), kBandColumnsLow, kBandColumnsHigh};
  uint8_t failed = spacing == 0 ? sendChecked(c, kJoinedSpacing) : sendChecked(c, kNormalSpacing);
  if (!failed) failed = sendChecked(c, header);
  for (uint16_t cell = 0; cell < 80 && !failed; ++cell) failed = sendChecked(c, cellColumns(c, band, cell));
  if (!failed) failed = sendChecked(c, kLineEnd);
  return failed;
}

uint8_t printerCall(Context& c, uint16_t functionAndByte) {
  return c.m.printer.call(uint8_t(functionAndByte >> 8), uint8_t(functionAndByte), 0);
}

void endPrintJob(Context& c) { c.m.printer.endJob(); }
