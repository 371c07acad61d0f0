// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The printer operations: the printer check, the bit-image bands built from
// 8 rows of 80 cells, and the plain bytes, on the virtual printer.
#include "screen/printer_port.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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
      {"a full top row", {{0, 12, 0xFF}}, 12, {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}},
      {"the left-hand dot of every row",
       {{0, 5, 0x80}, {1, 5, 0x80}, {2, 5, 0x80}, {3, 5, 0x80}, {4, 5, 0x80}, {5, 5, 0x80}, {6, 5, 0x80}, {7, 5, 0x80}},
       5,
       {0xFF, 0, 0, 0, 0, 0, 0, 0}},
      {"scattered dots",
       {{0, 60, 0xC0}, {1, 60, 0x01}, {2, 60, 0x10}, {4, 60, 0x81}, {6, 60, 0x02}, {7, 60, 0x80}},
       60,
       {0x89, 0x80, 0, 0x20, 0, 0, 0x02, 0x48}},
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

// Jobs handed on in the background: the waiting front-end comes back every
// 200 ms while the host says some are still out, and not once they are all told.
TEST(PrinterJobs, JobsStillOutAreLookedAtUntilTheyAreTold) {
  JobWatch w;
  int out = 0, checks = 0;
  w.port.checkOutstanding = [&] {
    ++checks;
    return out > 0;
  };
  w.port.call(PrinterPort::initialise, 0, 0);
  w.print("ab");
  EXPECT_EQ(w.port.idleCloseInMs(), 2000);  // loose bytes: no job out yet
  out = 1;
  w.port.endJob();
  EXPECT_EQ(w.port.idleCloseInMs(), PrinterPort::kOutstandingCheckMs);
  w.port.closeIfIdle();
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(w.port.idleCloseInMs(), PrinterPort::kOutstandingCheckMs);
  out = 0;
  w.port.closeIfIdle();
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(w.port.idleCloseInMs(), -1);
  w.port.closeIfIdle();
  EXPECT_EQ(checks, 2);  // nothing out: not asked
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

namespace {

// A port in a given state, its destination counting how often it is asked.
struct PortCase {
  const char* name;
  uint16_t printer;
  std::optional<uint8_t> forcedStatus;
  std::optional<uint32_t> paperLeft;
  bool usable;
  bool initialised;  // the destination already asked for this job
  std::string data;
};

struct CountedPort {
  explicit CountedPort(const PortCase& pc) : usable(pc.usable) {
    port.forcedStatus = pc.forcedStatus;
    port.paperLeft = pc.paperLeft;
    port.destinationReady = [this] {
      ++asked;
      return usable;
    };
    port.nowMs = [this] { return ++now; };
    port.onJob = [this](const std::vector<uint8_t>& job) { jobs.emplace_back(job.begin(), job.end()); };
    if (pc.initialised) port.call(PrinterPort::initialise, 0, pc.printer);
  }
  PrinterPort port;
  bool usable;
  int asked = 0;
  uint64_t now = 0;
  std::vector<std::string> jobs;
};

TEST(PrinterPortPrintEach, GivesWhatACallPerByteGives) {
  const PortCase cases[] = {
      {"ready", 0, {}, {}, true, true, "abc"},
      {"ready, the destination not asked yet", 0, {}, {}, true, false, "abc"},
      {"nothing to print", 0, {}, {}, false, false, ""},
      {"the destination unusable", 0, {}, {}, false, true, "abc"},
      {"another printer, the destination unusable", 1, {}, {}, false, false, "abc"},
      {"a forced status that prints", 0, PrinterPort::kReady, {}, true, true, "abc"},
      {"a forced status that refuses", 0, 0x20, {}, true, true, "abc"},
      {"the paper ends midway", 0, {}, 2, true, true, "abcde"},
      {"the paper ends at the last byte", 0, {}, 3, true, true, "abc"},
      {"no paper left", 0, {}, 0, true, true, "abc"},
      {"another printer, the paper ends midway", 2, {}, 1, true, true, "abc"},
  };
  for (const PortCase& pc : cases) {
    CountedPort each(pc), calls(pc);
    const Bytes data(pc.data.begin(), pc.data.end());
    uint8_t eachStatus = each.port.printEach(data, pc.printer);
    uint8_t callStatus = 0;
    for (uint8_t b : data)
      if (uint8_t st = calls.port.call(PrinterPort::print, b, pc.printer); st & PrinterPort::kNotReady) {
        callStatus = st;
        break;
      }
    EXPECT_EQ(eachStatus, callStatus) << pc.name;
    EXPECT_EQ(each.port.bytes, calls.port.bytes) << pc.name;
    EXPECT_EQ(each.port.otherBytes, calls.port.otherBytes) << pc.name;
    EXPECT_EQ(each.port.paperLeft, calls.port.paperLeft) << pc.name;
    EXPECT_EQ(each.asked, calls.asked) << pc.name;
    EXPECT_EQ(each.port.idleCloseInMs() >= 0, calls.port.idleCloseInMs() >= 0) << pc.name;
    each.port.endJob();
    calls.port.endJob();
    EXPECT_EQ(each.jobs, calls.jobs) << pc.name;
  }
}

}  // namespace
