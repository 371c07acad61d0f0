// The host's recovery file: after a closed window, a lost display or a
// signal the main text is kept in a new RECUP file on drive A; other stops
// keep nothing.
#include <gtest/gtest.h>

#include <sstream>

#include "frontends/host/recovery.h"
#include "support/test_machine.h"
#include "text/text_buffer.h"

namespace fs = std::filesystem;

namespace {

std::string recover(EditorRun& run, ExitReason reason) {
  std::ostringstream report;
  recoverText(run.machine(), edition102(), HostExit{reason, 0}, report);
  return report.str();
}

TEST(Recovery, AClosedWindowOrASignalKeepsTheTextInANewFile) {
  EditorRun run("AB{Enter}CD");
  std::string report = recover(run, ExitReason::windowClosed);
  EXPECT_EQ(run.driveA().read("RECUP.TXT"), "AB\rCD");
  EXPECT_NE(report.find("RECUP.TXT"), std::string::npos) << report;
  EXPECT_NE(report.find(run.driveA().path().string()), std::string::npos) << report;

  run.driveA().write("recup1.txt", "older");
  recover(run, ExitReason::signal);
  EXPECT_EQ(run.driveA().read("recup1.txt"), "older");
  EXPECT_EQ(run.driveA().read("RECUP2.TXT"), "AB\rCD");
  recover(run, ExitReason::displayLost);
  EXPECT_EQ(run.driveA().read("RECUP3.TXT"), "AB\rCD");
}

TEST(Recovery, OtherStopsAndEmptyTextsKeepNothing) {
  EditorRun typed("text");
  for (ExitReason reason : {ExitReason::scriptEnd, ExitReason::programExit})
    EXPECT_EQ(recover(typed, reason), "");
  EditorRun empty("");
  EXPECT_EQ(recover(empty, ExitReason::windowClosed), "");
  for (EditorRun* run : {&typed, &empty}) EXPECT_TRUE(fs::is_empty(run->driveA().path()));
}

TEST(Recovery, TheMainTextIsTakenFromItsParkedCopyWhileAnotherTextIsOpen) {
  EditorRun run("main");
  Context& c = run.c();
  saveDocument(c);  // as the outline editor does before opening an entry
  TextBufferRef doc = c.doc();
  doc.setStart(c.mem.outlineArea);
  doc.setEnd(Pos(c.mem.outlineArea + 1));
  recover(run, ExitReason::windowClosed);
  EXPECT_EQ(run.driveA().read("RECUP.TXT"), "main");
}

TEST(Recovery, ADriveThatCannotTakeTheFileIsReported) {
  TempFolder root;
  DataSpace data;
  PrinterPort printer;
  Dos dos(data, printer);
  dos.mapDrive('A', root.path() / "missing");
  std::string error;
  EXPECT_FALSE(writeRecoveryFile(dos, "text", error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

}  // namespace
