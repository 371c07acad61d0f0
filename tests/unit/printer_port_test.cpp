// The printer operations: the printer check, the bit-image bands built from
// 8 rows of 80 cells, and the plain bytes, on the virtual printer.
#include <gtest/gtest.h>

#include "screen/printer_port.h"
#include "support/test_machine.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A band of 8 rows of 80 cells at the graphic line, all dots clear.
struct Band {
  Band() { c().d.fill(at(), 640, 0); }
  Context& c() { return rig.c(); }
  Pos at() { return c().mem.graphicLine; }
  void set(int row, int cell, uint8_t dots) { c().d.setByte(at() + 80u * row + cell, dots); }
  PrinterPort& printer() { return rig.machine().printer; }
  EngineRig rig;
};

// The 8 column bytes sent for a cell: they follow the spacing and the
// 5-byte header.
Bytes columnsOf(const Bytes& sent, size_t spacingBytes, int cell) {
  auto from = sent.begin() + long(spacingBytes + 5 + 8 * cell);
  return Bytes(from, from + 8);
}

TEST(PrintBand, ColumnsAreTheCellsRowsTransposed) {
  const struct {
    const char* name;
    std::vector<std::tuple<int, int, uint8_t>> dots;  // row, cell, row byte
    int cell;
    Bytes columns;
  } cases[] = {
      {"the top-left dot alone", {{0, 0, 0x80}}, 0, {0x80, 0, 0, 0, 0, 0, 0, 0}},
      {"the right-hand dot of every row",
       {{0, 79, 1}, {1, 79, 1}, {2, 79, 1}, {3, 79, 1}, {4, 79, 1}, {5, 79, 1}, {6, 79, 1}, {7, 79, 1}},
       79,
       {0, 0, 0, 0, 0, 0, 0, 0xFF}},
      {"a full bottom row", {{7, 40, 0xFF}}, 40, {1, 1, 1, 1, 1, 1, 1, 1}},
      {"a diagonal from the top left",
       {{0, 3, 0x80}, {1, 3, 0x40}, {2, 3, 0x20}, {7, 3, 0x01}},
       3,
       {0x80, 0x40, 0x20, 0, 0, 0, 0, 0x01}},
  };
  for (const auto& tc : cases) {
    Band band;
    for (auto [row, cell, dots] : tc.dots) band.set(row, cell, dots);
    ASSERT_EQ(initPrinter(band.c(), 1), 0) << tc.name;
    EXPECT_EQ(printBand(band.c(), band.at(), 1), 0) << tc.name;
    const Bytes& sent = band.printer().bytes;
    ASSERT_EQ(sent.size(), 2u + 5 + 640 + 2) << tc.name;
    EXPECT_EQ(columnsOf(sent, 2, tc.cell), tc.columns) << tc.name;
    int others = 0;
    for (int cell = 0; cell < 80; ++cell)
      if (cell != tc.cell && columnsOf(sent, 2, cell) != Bytes(8, 0)) ++others;
    EXPECT_EQ(others, 0) << tc.name;
  }
}

TEST(PrintBand, SpacingThenHeaderThenLineEnd) {
  const struct {
    uint16_t spacing;
    Bytes start;
  } cases[] = {
      {0, {27, 51, 24, 27, 42, 1, 128, 2}},
      {1, {27, 50, 27, 42, 1, 128, 2}},
      {7, {27, 50, 27, 42, 1, 128, 2}},
  };
  for (const auto& tc : cases) {
    Band band;
    initPrinter(band.c(), 1);
    EXPECT_EQ(printBand(band.c(), band.at(), tc.spacing), 0);
    const Bytes& sent = band.printer().bytes;
    ASSERT_EQ(sent.size(), tc.start.size() + 640 + 2) << "spacing " << tc.spacing;
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + long(tc.start.size())), tc.start) << "spacing " << tc.spacing;
    EXPECT_EQ(Bytes(sent.end() - 2, sent.end()), (Bytes{13, 10})) << "spacing " << tc.spacing;
  }
}

TEST(PrintBand, OutOfPaperStopsAtTheFailingByte) {
  Band band;
  initPrinter(band.c(), 1);
  // The joined spacing (3 bytes), the header (5) and 299 columns go out.
  band.printer().paperLeft = 3 + 5 + 299;
  uint8_t result = printBand(band.c(), band.at(), 0);
  EXPECT_NE(result, 0);
  EXPECT_TRUE(result & 0x20);
  EXPECT_EQ(band.printer().bytes.size(), 3u + 5 + 299);  // no carriage return, no line feed
}

TEST(InitPrinter, SelectsPrinterAndDensityFromTheSettingsWord) {
  Band band;
  band.set(0, 0, 0x80);
  EXPECT_EQ(initPrinter(band.c(), 0x0102), 0);
  EXPECT_EQ(band.printer().initialisations, 1u);
  EXPECT_EQ(printBand(band.c(), band.at(), 1), 0);
  const Bytes& bands = band.printer().otherBytes;  // printer 1
  ASSERT_EQ(bands.size(), 2u + 5 + 640 + 2);
  EXPECT_EQ(Bytes(bands.begin() + 2, bands.begin() + 7), (Bytes{27, 42, 2, 128, 2}));
  EXPECT_EQ(bands[7], 0x80);
  // Plain bytes go to the first printer whatever the selection.
  printerCall(band.c(), 'A');
  EXPECT_EQ(band.printer().bytes, Bytes{'A'});
}

TEST(InitPrinter, OnlyTimeOutAndOutOfPaperAreProblems) {
  const struct {
    uint8_t status;
    bool problem;
  } cases[] = {{0x01, true}, {0x20, true}, {0x21, true}, {0x08, false}, {0x10, false}, {0xD6, false}};
  for (const auto& tc : cases) {
    Band band;
    band.printer().forcedStatus = tc.status;
    uint8_t result = initPrinter(band.c(), 1);
    EXPECT_EQ(result != 0, tc.problem) << int(tc.status);
    if (tc.problem) {
      EXPECT_EQ(result, tc.status);
    }
  }
}

TEST(PrinterCall, ReturnsTheStatusAndLosesBytesWhenNotReady) {
  Band band;
  EXPECT_EQ(printerCall(band.c(), 'x'), PrinterPort::kReady);
  band.printer().forcedStatus = 0x20;
  EXPECT_EQ(printerCall(band.c(), 'y'), 0x20);
  EXPECT_EQ(band.printer().bytes, Bytes{'x'});
}

}  // namespace

namespace {

// The port's jobs as the host sees them, with a clock the test moves.
struct JobWatch {
  JobWatch() {
    port.nowMs = [this] { return now; };
    port.onJob = [this](const std::vector<uint8_t>& job) { jobs.emplace_back(job.begin(), job.end()); };
  }
  void print(const std::string& bytes) {
    for (char b : bytes) port.call(PrinterPort::print, uint8_t(b), 0);
  }
  PrinterPort port;
  uint64_t now = 1000;
  std::vector<std::string> jobs;
};

TEST(PrinterJobs, AJobEndsWithItsCommandOrAfterTwoSecondsOfSilence) {
  JobWatch w;
  w.port.call(PrinterPort::initialise, 0, 0);
  w.print("ab");
  w.port.endJob();
  w.port.endJob();  // nothing more printed: no empty job
  EXPECT_EQ(w.jobs, (std::vector<std::string>{"ab"}));

  // Bytes outside a command.
  w.print("c");
  w.now += 1500;
  w.print("d");
  EXPECT_EQ(w.port.idleCloseInMs(), 2000);
  w.now += 1999;
  w.port.closeIfIdle();
  EXPECT_EQ(w.jobs.size(), 1u);
  w.now += 1;
  EXPECT_EQ(w.port.idleCloseInMs(), 0);
  w.port.closeIfIdle();
  EXPECT_EQ(w.jobs, (std::vector<std::string>{"ab", "cd"}));
  EXPECT_EQ(w.port.idleCloseInMs(), -1);
  // Other printers' bytes are no job of the host's.
  w.port.call(PrinterPort::print, 'x', 1);
  EXPECT_EQ(w.port.idleCloseInMs(), -1);
}

TEST(PrinterJobs, AnUnusableDestinationTimesThePrinterOut) {
  JobWatch w;
  bool usable = false;
  int asked = 0;
  w.port.destinationReady = [&] {
    ++asked;
    return usable;
  };
  EXPECT_EQ(w.port.call(PrinterPort::initialise, 0, 0), PrinterPort::kTimedOut);
  EXPECT_EQ(w.port.call(PrinterPort::print, 'a', 0), PrinterPort::kTimedOut);
  EXPECT_TRUE(w.port.bytes.empty());
  usable = true;  // put right: the next call sees it
  EXPECT_EQ(w.port.call(PrinterPort::print, 'a', 0), PrinterPort::kReady);
  int askedBefore = asked;
  w.print("bc");
  EXPECT_EQ(asked, askedBefore);  // a usable destination is asked once a job
  w.port.endJob();
  EXPECT_EQ(w.jobs, (std::vector<std::string>{"abc"}));
}

}  // namespace
