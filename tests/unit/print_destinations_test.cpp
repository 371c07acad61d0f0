// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Where print jobs go on the host, through the whole editor: a PDF a job in
// a folder, written as the job ends, with the text where it was printed and
// a text layer; the system's printing service (a stand-in lp on PATH); files
// of bytes; and the destinations that cannot be used, which make the printer
// not ready. Pages are read back with poppler's pdftotext and pdftoppm.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include "app/startup.h"
#include "frontends/host/run_host.h"
#include "platform/rom_font.h"
#include "print/print_commands.h"
#include "printer_output/printer_connection.h"
#include "support/pdf_pages.h"
#include "support/test_machine.h"

namespace fs = std::filesystem;

namespace {

// Keys are typed into a complete editor whose virtual printer is joined to a destination. The
// tests then compare what the printer took, what the user was told, and what reached the folder,
// the file or lp. PrintRun builds the destination, the connection and the editor in that order,
// and calls finish() before a test looks at the results. The tests of the command line go through
// runHost instead, and judge it by its exit status, its captured stderr and the files it leaves.
// Each test works in temporary folders of its own.
const std::string kPrintNormal = "{F7}{Down}{Enter}";
const std::string kSpecial = "{F7}{Down}{Down}{Enter}";
const std::string kPickFirst = "O{Enter}";
// The name given to the connection for its jobs. Drive and extension are dropped from it: the
// tests expect LETTRE-1.pdf and LETTRE-2.pdf, and the title LETTRE after lp's -t.
const char* kDocument = "A:LETTRE.TXT";

// Bare names in a set, so the order in which the directory is read does not matter and comparing
// whole sets also catches a file too many. The folder must exist, or the iterator throws.
std::set<std::string> filesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// The answer comes from is_directory, because create_directories returns false for a folder that
// is already there. With the error_code overloads a failure, such as a plain file in the path,
// gives false and not an exception.
bool makeFolder(const char* folder) {
  std::error_code e;
  fs::create_directories(folder, e);
  return fs::is_directory(folder, e);
}

// The editor with its printer joined to a destination; what the user was
// told once every job was taken or kept, and what the destination's folder
// held once each job was taken.
struct PrintRun {
  // The callbacks set up here keep `this`, so a PrintRun must stay where it was built. Without a
  // watched folder, folderAtJobEnd stays empty.
  PrintRun(const std::string& keys, const std::string& destination, const fs::path& watched = {}) {
    std::string error;
    dest = makeDestination(destination, printer_render::kLetter, error);
    EXPECT_TRUE(dest) << error;
    connection.emplace(*dest, printer_render::kLetter, std::vector<fs::path>{kept.path()}, makeFolder,
                       [this](const std::string& line) { told.push_back(line); });
    RunOptions o;
    // The references taken here are to the constructor's own parameters, so this function must not
    // be called once the constructor has returned.
    o.setup = [&](Machine& m) {
      std::ifstream font(fs::path(ALMADRIN_DATA_DIR) / "STANDARD.FON", std::ios::binary);
      std::ofstream(*m.dos.hostPath("A:STANDARD.FON"), std::ios::binary) << font.rdbuf();
      connection->attach(m.printer, [] { return std::string(kDocument); });
      // The handler is fetched after attach() and called from the wrapper below; replacing onJob
      // without it would cut the connection off from the jobs.
      auto take = m.printer.onJob;
      // `watched` is copied because this handler stays in the machine's printer after the
      // constructor ends. finish() comes between the job and the listing, so that the folder is
      // read with that job's file in it.
      m.printer.onJob = [this, take, watched](const std::vector<uint8_t>& job) {
        take(job);
        connection->finish();
        if (!watched.empty()) folderAtJobEnd.push_back(filesIn(watched));
      };
    };
    run = std::make_unique<EditorRun>(keys, o);
    // Called once more after the editor's run, so that `told` is complete before a test reads it.
    connection->finish();
  }
  // Every line gets its own line end, which lets a test match the end of a message as well as its
  // start.
  std::string toldAll() const {
    std::string all;
    for (const auto& line : told) all += line + "\n";
    return all;
  }
  // The order of the members matters, as they are destroyed from the last to the first: the editor
  // goes first, while the connection its printer calls is still there, and the destination goes
  // last, because the connection was built on a reference to it.
  std::unique_ptr<PrinterDestination> dest;
  TempFolder kept;  // where jobs that fail are kept
  std::optional<PrinterConnection> connection;
  std::vector<std::string> told;
  std::vector<std::set<std::string>> folderAtJobEnd;
  std::unique_ptr<EditorRun> run;
};

// PATH for the time of a test.
struct PathFor {
  // The old value is copied into a string before setenv runs, since the pointer from getenv may
  // not outlive the change.
  explicit PathFor(const std::string& path) : saved(std::getenv("PATH") ? std::getenv("PATH") : "") {
    setenv("PATH", path.c_str(), 1);
  }
  ~PathFor() { setenv("PATH", saved.c_str(), 1); }
  std::string saved;
};

TEST(PdfFolder, EachPrintIsAPdfWrittenAsItsJobEnds) {
  if (!havePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  TempFolder out;
  // A second print after one more word.
  PrintRun r("Bonjour le monde, été" + kPrintNormal + " encore" + kPrintNormal, "pdf:" + out.path().string(),
             out.path());
  // An ASSERT, because the next lines index both entries.
  ASSERT_EQ(r.folderAtJobEnd.size(), 2u) << r.toldAll();
  // The first listing was made before the second print, so one name here shows that the PDF is
  // written at the end of its job and not when the editor closes.
  EXPECT_EQ(r.folderAtJobEnd[0], (std::set<std::string>{"LETTRE-1.pdf"}));
  EXPECT_EQ(r.folderAtJobEnd[1], (std::set<std::string>{"LETTRE-1.pdf", "LETTRE-2.pdf"}));
  EXPECT_NE(r.toldAll().find("printed to " + (out.path() / "LETTRE-1.pdf").string()), std::string::npos) << r.toldAll();
  EXPECT_NE(pdfText(out.path() / "LETTRE-1.pdf").find("Bonjour le monde, été"), std::string::npos);
  EXPECT_NE(pdfText(out.path() / "LETTRE-2.pdf").find("Bonjour le monde, été encore"), std::string::npos);
  // The "B" at the start of the first line, dot by dot: 8 dots across its
  // 1/10 inch, needles 1/72 inch apart.
  PdfPage page(out.path() / "LETTRE-1.pdf");
  // A character has 8 bytes in the ROM font, one a row, with the left-hand dot in bit 7. The test
  // aims at the middle of each set dot: 7.2 points over 8 dots is 0.9 each, so row 0, column 2 is
  // looked for at 2.25, 0.5.
  for (int row = 0; row < 8; ++row)
    for (int j = 0; j < 8; ++j)
      if (kRomFont[8 * 'B' + row] & (0x80 >> j)) {
        EXPECT_TRUE(page.dark((j + 0.5) * 0.9, row + 0.5)) << "row " << row << " column " << j;
      }
  EXPECT_FALSE(page.dark(3.6, 10));  // between the first line and the second, 12 points lower
}

TEST(PdfFolder, SpecialPrintingGivesTheBandsDots) {
  if (!havePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  TempFolder out;
  PrintRun r("B x" + kSpecial + kPickFirst, "pdf:" + out.path().string());
  ASSERT_TRUE(fs::exists(out.path() / "LETTRE-1.pdf")) << r.toldAll();
  PdfPage page(out.path() / "LETTRE-1.pdf");
  // Bit-image density 1: a cell's 8 columns take 8/120 inch, 0.6 point each.
  for (int row = 0; row < 8; ++row)
    for (int j = 0; j < 8; ++j)
      if (kRomFont[8 * 'B' + row] & (0x80 >> j)) {
        EXPECT_TRUE(page.dark((j + 0.5) * 0.6, row + 0.5)) << "row " << row << " column " << j;
      }
  // Cells are 4.8 points wide here, so the second one runs from 4.8 to 9.6 and 7.2 is its middle.
  EXPECT_FALSE(page.dark(7.2, 4));  // the space cell
  // The middle of the "B" cell, but below the 8 points that its rows take.
  EXPECT_FALSE(page.dark(2.4, 10));
  // Graphics carry no text.
  EXPECT_EQ(pdfText(out.path() / "LETTRE-1.pdf").find('x'), std::string::npos);
}

TEST(PrintDestinations, OneThatCannotBeUsedMakesThePrinterNotReady) {
  TempFolder work;
  // An ordinary file, used below as if it were a folder: nothing can be created under it, even by
  // a user with full rights.
  work.write("plain-file", "");
  const struct {
    const char* name;
    std::string destination;
    std::string reason;
    std::string path;  // PATH for the run, when set
  } cases[] = {
      {"no printer", "none", "no printer", ""},
      {"a folder that cannot be made", "pdf:" + (work.path() / "plain-file" / "sub").string(), "cannot be made", ""},
      {"a file that cannot be written", "raw:" + (work.path() / "missing" / "out.prn").string(), "cannot write", ""},
      {"no lp command", "lp:Bureau", "lp command", work.path().string()},
  };
  for (const auto& tc : cases) {
    // Declared before the PrintRun, so the changed PATH lasts for the whole run and is put back at
    // the end of each turn. The work folder holds no lp, which is what the last case needs.
    std::optional<PathFor> path;
    if (!tc.path.empty()) path.emplace(tc.path);
    PrintRun r("abc" + kPrintNormal, tc.destination);
    // The failure must show on both sides: on the editor's first screen row, whose message is 21
    // characters long, and in the lines told by the host.
    EXPECT_EQ(r.run->row(0).substr(0, 21), "PROBLEME D'IMPRIMANTE") << tc.name;
    EXPECT_NE(r.toldAll().find("printer not ready: "), std::string::npos) << tc.name;
    EXPECT_NE(r.toldAll().find(tc.reason), std::string::npos) << tc.name << ": " << r.toldAll();
  }
}

TEST(PrintDestinations, RawFilesGetTheBytesAppendedJobAfterJob) {
  TempFolder out;
  out.write("out.prn", "old");
  PrintRun r("ab" + kPrintNormal + "c" + kPrintNormal, "raw:" + (out.path() / "out.prn").string());
  // The printer's bytes run on over both jobs, so one comparison covers the whole file: the "old"
  // that was there, then the first job, then the second.
  const auto& b = r.run->machine().printer.bytes;
  std::string printed(b.begin(), b.end());
  EXPECT_EQ(slurp(out.path() / "out.prn"), "old" + printed);
  EXPECT_EQ(printed.substr(0, 4), "ab\r\n");
  // The second print is of the whole document, "ab" with the "c" typed after the first print.
  EXPECT_NE(printed.find("abc\r\n"), std::string::npos);
}

// A stand-in for the printing service's lp: it keeps its arguments and
// what it read, and answers as lp does; and its lpstat, for a service that
// runs and has the queues of the cases.
void writeFakeLp(const fs::path& folder, int exitCode, const std::string& answer) {
  fs::path lp = folder / "lp";
  std::ofstream(lp) << "#!/bin/sh\n"
                       "printf '%s\\n' \"$@\" > \""
                    << (folder / "args").string()
                    << "\"\n"
                       "cat > \""
                    << (folder / "data").string()
                    << "\"\n"
                       "echo '"
                    << answer
                    << "'\n"
                       "exit "
                    << exitCode << "\n";
  // Without the execute right the search along PATH would pass over this file and could reach the
  // system's own lp.
  fs::permissions(lp, fs::perms::owner_all);
  fs::path lpstat = folder / "lpstat";
  // The reply is the same whatever is asked. Absente is listed as accepting jobs, so that its
  // refusal comes from lp itself, once the job has been sent.
  std::ofstream(lpstat) << "#!/bin/sh\n"
                           "echo 'scheduler is running'\n"
                           "echo 'system default destination: Bureau'\n"
                           "for q in Bureau Aiguilles Absente; do echo \"$q accepting requests since now\"; done\n";
  fs::permissions(lpstat, fs::perms::owner_all);
}

TEST(SystemQueue, JobsGoToLpAsPdfOrAsTheirOwnBytes) {
  const struct {
    const char* name;
    std::string destination;
    int exitCode;
    std::string answer;
    std::string args;
    bool pdf;
    // Part of the message expected. lp's answer is trimmed in it: "(0 file(s))" is gone after
    // Bureau-7, and so is the full stop of the refusal.
    std::string told;
  } cases[] = {
      {"a queue, as PDF of its paper", "lp:Bureau", 0, "request id is Bureau-7 (0 file(s))",
       "-d\nBureau\n-t\nLETTRE\n-o\nmedia=Letter\n", true, "printed on printer Bureau: request id is Bureau-7\n"},
      {"the default queue", "lp", 0, "request id is Bureau-8 (1 file(s))", "-t\nLETTRE\n-o\nmedia=Letter\n", true,
       "printed on the default printer"},
      {"a 9-needle printer's queue, raw", "lp-raw:Aiguilles", 0, "request id is Aiguilles-1 (1 file(s))",
       "-d\nAiguilles\n-t\nLETTRE\n-o\nraw\n", false, "printed on printer Aiguilles"},
      {"lp refuses", "lp:Absente", 1, "lp: The printer or class does not exist.",
       "-d\nAbsente\n-t\nLETTRE\n-o\nmedia=Letter\n", true,
       "cannot print on printer Absente: lp: The printer or class does not exist; the job is kept as "},
  };
  for (const auto& tc : cases) {
    TempFolder bin;
    writeFakeLp(bin.path(), tc.exitCode, tc.answer);
    PathFor path(bin.path().string() + ":/usr/bin:/bin");
    PrintRun r("abc" + kPrintNormal, tc.destination);
    EXPECT_EQ(slurp(bin.path() / "args"), tc.args) << tc.name;
    const auto& b = r.run->machine().printer.bytes;
    std::string data = slurp(bin.path() / "data");
    // For a PDF only the signature at the start is checked, while a raw job must be exactly the
    // bytes the printer took.
    if (tc.pdf)
      EXPECT_EQ(data.substr(0, 5), "%PDF-") << tc.name;
    else
      EXPECT_EQ(data, std::string(b.begin(), b.end())) << tc.name;
    EXPECT_NE(r.toldAll().find(tc.told), std::string::npos) << tc.name << ": " << r.toldAll();
  }
}

// The whole program from its command line: --printer=pdf:DIR and --paper.
TEST(PrintDestinations, ChosenOnTheCommandLine) {
  if (!havePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  TempFolder work;
  work.write("keys", "Lettre" + kPrintNormal);
  const Program editeur{edition102(), [](Context& c) { startEditor(c); }};
  std::vector<std::string> args = {"editeur",
                                   "--front=headless",
                                   "--keys=" + (work.path() / "keys").string(),
                                   "--drive=A=" + work.path().string(),
                                   "--printer=pdf:" + (work.path() / "out").string(),
                                   "--paper=a4"};
  // These pointers lead into the strings of `args`, which must not be changed or moved until
  // runHost has returned.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHost(int(argv.size()), argv.data(), editeur), 0);
  std::string told = testing::internal::GetCapturedStderr();
  // No document was named, so the file is called texte. The folder "out" did not exist before the
  // run.
  fs::path pdf = work.path() / "out" / "texte-1.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << told;
  EXPECT_NE(told.find("editeur: printed to " + pdf.string()), std::string::npos) << told;
  ASSERT_EQ(std::system(("pdfinfo " + pdf.string() + " > " + pdf.string() + ".info").c_str()), 0);
  EXPECT_NE(slurp(pdf.string() + ".info").find("595.2"), std::string::npos);  // A4 is 595.28 points wide
}

TEST(PrintDestinations, BadChoicesAreRefused) {
  // A kind that takes a name after the colon is refused when the name is empty; "lp" without the
  // colon is the default queue.
  const char* cases[] = {"--printer=pdf:", "--printer=lp:", "--printer=lp-raw:", "--printer=raw:", "--paper=legal"};
  const Program editeur{edition102(), [](Context& c) { startEditor(c); }};
  for (const char* option : cases) {
    std::vector<std::string> args = {"editeur", "--front=headless", "--keys=/dev/null", option};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    EXPECT_EQ(runHost(int(argv.size()), argv.data(), editeur), 2) << option;
    // The text is not used, but the capture has to be ended before the next turn can start
    // another.
    testing::internal::GetCapturedStderr();
  }
}

}  // namespace

// editeur --print FILE...: one job a document, with the settings of drive A's
// REGLAGE.VAR, the same bytes and PDFs as "Imprimer (normal)" after
// `editeur FILE`; the exit status says whether every job arrived.
struct DocumentPrinting : testing::Test {
  void SetUp() override {
    // The tool runs inside the folder that editeur() later gives as drive A, so the settings it
    // saves are those the printing reads.
    ASSERT_EQ(std::system(("cd " + work.path().string() +
                           " && " REGLO " --set copies=2 leftMargin=3 lineSpacing=2 lineFeedAfterReturn=0"
                           " savedDocument.pageWidth=30 savedDocument.pageLength=12 > /dev/null")
                              .c_str()),
              0);
    fs::create_directory(work.path() / "textes");
    std::ofstream(work.path() / "textes" / "UN.TXT", std::ios::binary) << "Cher cousin,\r\x85 bient\x93t.";
    // One long paragraph without a line end, so that the page width alone decides where its lines
    // break.
    std::string longer;
    for (int i = 0; i < 30; ++i) longer += "Une ligne de plus, " + std::to_string(i) + " ";
    std::ofstream(work.path() / "textes" / "DEUX.TXT", std::ios::binary) << longer;
    // An empty document still makes a job: TROIS-1.pdf is expected below.
    std::ofstream(work.path() / "textes" / "TROIS.TXT", std::ios::binary) << "";
  }
  fs::path text(const std::string& name) const { return work.path() / "textes" / name; }
  // runHost's exit status; what it said is in `told`.
  int editeur(std::vector<std::string> args) {
    const Program program{edition102(), [](Context& c) { startEditor(c); }, true, printDocument};
    // `args` is a copy, so the caller's list stays as it was. The insertion comes before argv is
    // filled, because it moves the strings.
    args.insert(args.begin(), {"editeur", "--drive=A=" + work.path().string()});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    int status = runHost(int(argv.size()), argv.data(), program);
    told = testing::internal::GetCapturedStderr();
    return status;
  }
  TempFolder work;
  std::string told;
};

TEST_F(DocumentPrinting, EachDocumentIsTheJobOfItsInteractivePrint) {
  const std::vector<std::string> names = {"UN.TXT", "DEUX.TXT", "TROIS.TXT"};
  std::vector<std::string> batch = {"--print"};
  for (const auto& name : names) batch.push_back(text(name).string());
  for (const std::string kind : {"raw", "pdf"}) {
    std::string to =
        kind == "raw" ? "raw:" + (work.path() / "batch.prn").string() : "pdf:" + (work.path() / "batch").string();
    // The option is added for one run and taken off again, leaving the list of documents for the
    // next kind.
    batch.push_back("--printer=" + to);
    EXPECT_EQ(editeur(batch), 0) << told;
    batch.pop_back();
  }
  work.write("keys", kPrintNormal);
  for (const auto& name : names) {
    // Raw output is appended, so the three separate runs build up one.prn in the same order as the
    // single batch run wrote batch.prn.
    for (const std::string& to : {"raw:" + (work.path() / "one.prn").string(), "pdf:" + (work.path() / "one").string()})
      EXPECT_EQ(editeur({"--front=headless", "--keys=" + (work.path() / "keys").string(), text(name).string(),
                         "--printer=" + to}),
                0)
          << told;
  }
  std::string bytes = slurp(work.path() / "batch.prn");
  EXPECT_EQ(bytes, slurp(work.path() / "one.prn"));
  // Numbers are counted for each document name, so all three are 1. The two copies of UN.TXT are
  // in one job and give one PDF.
  EXPECT_EQ(filesIn(work.path() / "batch"), (std::set<std::string>{"UN-1.pdf", "DEUX-1.pdf", "TROIS-1.pdf"}));
  // Compared byte for byte, so a PDF must hold nothing that changes from one run to the next, such
  // as the time.
  for (const std::string pdf : {"UN-1.pdf", "DEUX-1.pdf", "TROIS-1.pdf"})
    EXPECT_EQ(slurp(work.path() / "batch" / pdf), slurp(work.path() / "one" / pdf)) << pdf;
  // The settings in force: the margin, two line ends without line feeds,
  // lines of 30 and pages of 12, two copies.
  EXPECT_EQ(bytes.substr(0, 21), "   Cher cousin,\r\r   \x85");
  EXPECT_EQ(bytes.find("\n"), std::string::npos);
  // The line is 25 characters long; "ligne " would bring it to 31.
  EXPECT_NE(bytes.find("\r\r   Une ligne de plus, 0 Une \r\r"), std::string::npos);
  size_t copies = 0;
  // The name occurs once in UN.TXT, so the count is the number of copies. ++at steps past a match,
  // or the search would find it for ever.
  for (size_t at = 0; (at = bytes.find("Cher cousin", at)) != std::string::npos; ++at) ++copies;
  EXPECT_EQ(copies, 2u);
}

TEST_F(DocumentPrinting, TheStatusSaysWhetherEveryJobArrived) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    // 0 when every document was printed, 1 when at least one was not, 2 when the command line
    // itself is wrong.
    int status;
    std::string told;
  } cases[] = {
      {"all arrive", {"--print", text("UN.TXT").string(), text("DEUX.TXT").string()}, 0, "printed to "},
      {"a file that is not there",
       {"--print", text("ABSENT.TXT").string(), text("UN.TXT").string()},
       1,
       "ABSENT.TXT' is not printed: there is no file"},
      {"no printer",
       {"--print", text("UN.TXT").string(), "--printer=none"},
       1,
       "is not printed: the printer is not ready"},
      {"no FILE", {"--print"}, 2, "--print wants the FILEs to print"},
  };
  for (const auto& tc : cases) {
    std::vector<std::string> args = tc.args;
    // rfind with position 0 tests for a prefix. A case that names its own printer keeps it, and
    // the bare --print stays bare; the others get a PDF folder.
    if (args.back().rfind("--printer", 0) != 0 && args.size() > 1)
      args.push_back("--printer=pdf:" + (work.path() / "out").string());
    EXPECT_EQ(editeur(args), tc.status) << tc.name << ": " << told;
    EXPECT_NE(told.find(tc.told), std::string::npos) << tc.name << ": " << told;
  }
}
