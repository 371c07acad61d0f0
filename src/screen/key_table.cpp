#include "screen/key_table.h"

#include "app/no_host.h"

namespace {
struct ScanPair {
  uint8_t scan;
  uint8_t code;
};

// Searched in order; the end pair (scan 0) gives the code of every scan
// code not listed.
constexpr ScanPair kScanTable[] = {
    {72, 30},   {80, 31},   {75, 29},   {77, 28},   {71, 200},  {79, 201},  {73, 202},  {81, 203},  {119, 204},
    {117, 205}, {82, 206},  {83, 207},  {115, 209}, {116, 208}, {59, 210},  {60, 211},  {61, 212},  {62, 213},
    {63, 214},  {64, 215},  {65, 216},  {66, 217},  {67, 218},  {68, 219},  {0, 255},
};
}  // namespace

uint16_t keyCodeForScan(uint8_t scan) {
  const ScanPair* p = kScanTable;
  while (p->scan != 0 && p->scan != scan) ++p;
  return p->code;
}
