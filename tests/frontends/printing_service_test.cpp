// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// editeur printing through a real CUPS service that each test starts for
// itself: cupsd with its own configuration, spool and Unix socket (lp and
// lpstat reach it through CUPS_SERVER), its queues made with lpadmin, its
// PDF queues those of cups-pdf. cups-pdf reads its output folder from
// /etc/cups/cups-pdf.conf only, so cupsd runs in a mount namespace of its
// own where the test's configuration folder is mounted over /etc/cups; the
// system's own configuration is never touched. The pages that come out are
// rendered with pdftoppm. Destinations that must fail on a full or
// read-only disk get one the same way: editeur runs in its own namespace
// over a small tmpfs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/rom_font.h"
#include "processes.h"
#include "support/pdf_pages.h"
#include "support/test_machine.h"
#include "tmux_session.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const std::string kPrintNormal = "{F7}{Down}{Enter}";

std::vector<fs::path> filesIn(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  std::error_code e;
  for (const auto& entry : fs::directory_iterator(folder, e))
    if (entry.path().extension() == extension) files.push_back(entry.path());
  return files;
}

// Why this machine cannot run a cupsd of a test's own, or empty.
std::string whyNoService() {
  if (geteuid() != 0) return "cupsd runs as root in a mount namespace of its own: the test needs root";
  for (const char* tool : {"cupsd", "lpadmin", "lp", "lpstat", "unshare", "setpriv", "pdftoppm"})
    if (!onPath(tool) && !fs::exists(std::string("/usr/sbin/") + tool))
      return std::string(tool) +
             " is not installed (tools/setup.sh installs cups, cups-bsd, cups-client, "
             "printer-driver-cups-pdf and poppler-utils)";
  if (!fs::exists("/usr/lib/cups/backend/cups-pdf")) return "printer-driver-cups-pdf is not installed";
  int status = -1;
  capture({"unshare", "-m", "true"}, &status);
  if (status != 0) return "mount namespaces cannot be made here (unshare -m)";
  return "";
}

// A cupsd of the test's own, with a cups-pdf queue of each paper and a
// queue of raw bytes. Stopped (and its namespace gone) at the end.
class PrintingService {
 public:
  explicit PrintingService(const fs::path& folder) : folder_(folder) {
    for (const char* sub : {"etc/ppd", "spool", "cache", "state", "tmp", "log", "pdf"})
      fs::create_directories(folder / sub);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    for (const char* open : {"pdf", "tmp"}) fs::permissions(folder / open, fs::perms::all);
    std::ofstream(folder / "etc/cupsd.conf") << "Listen " << socket().string() << "\n"
                                             << "LogLevel info\nDefaultAuthType None\nWebInterface No\n"
                                                "Browsing No\nDefaultPolicy open\n"
                                                "<Policy open>\n<Limit All>\nOrder allow,deny\nAllow all\n</Limit>\n"
                                                "</Policy>\n<Location />\nOrder allow,deny\nAllow all\n</Location>\n";
    std::ofstream(folder / "etc/cups-files.conf") << "User lp\nGroup lp\nSystemGroup root\nFileDevice Yes\n"
                                                  << "RequestRoot " << (folder / "spool").string() << "\n"
                                                  << "CacheDir " << (folder / "cache").string() << "\n"
                                                  << "StateDir " << (folder / "state").string() << "\n"
                                                  << "TempDir " << (folder / "tmp").string() << "\n"
                                                  << "Printcap " << (folder / "printcap").string() << "\n"
                                                  << "ErrorLog " << (folder / "log/error_log").string() << "\n"
                                                  << "AccessLog " << (folder / "log/access_log").string() << "\n"
                                                  << "PageLog " << (folder / "log/page_log").string() << "\n";
    std::ofstream(folder / "etc/cups-pdf.conf") << "Out " << pdfFolder().string() << "\n"
                                                << "AnonDirName " << pdfFolder().string() << "\n"
                                                << "Spool " << (folder / "tmp/cups-pdf").string() << "\n"
                                                << "Log " << (folder / "log").string() << "\nGrp root\n";
    std::string etc = (folder / "etc").string();
    // It ends with the test's process, however that ends.
    cupsd_.emplace(std::vector<std::string>{"setpriv", "--pdeathsig", "KILL", "unshare", "-m", "--propagation",
                                            "private", "sh", "-c",
                                            "mount --bind " + shellQuote(etc) +
                                                " /etc/cups && exec cupsd -f -c /etc/cups/cupsd.conf"
                                                " -s /etc/cups/cups-files.conf"},
                   std::vector<std::string>{}, (folder / "log/cupsd.out").string());
    ready_ = eventually([&] { return lpstat("-r").find("scheduler is running") != std::string::npos; }, 20s);
    if (!ready_) return;
    const std::string ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
    admin({"lpadmin", "-p", "pdfa4", "-E", "-v", "cups-pdf:/", "-P", ppd, "-o", "PageSize=A4"});
    admin({"lpadmin", "-p", "pdfletter", "-E", "-v", "cups-pdf:/", "-P", ppd, "-o", "PageSize=Letter"});
  }
  ~PrintingService() { stop(); }

  bool ready() const { return ready_; }
  fs::path socket() const { return folder_ / "cups.sock"; }
  fs::path pdfFolder() const { return folder_ / "pdf"; }
  std::string environment() const { return "CUPS_SERVER=" + socket().string(); }
  std::string log() const { return slurp(folder_ / "log/cupsd.out") + slurp(folder_ / "log/error_log"); }
  void freeze() const { cupsd_->signal(SIGSTOP); }
  void thaw() const { cupsd_->signal(SIGCONT); }
  void stop() {
    if (!cupsd_) return;
    thaw();
    cupsd_->signal(SIGTERM);
    cupsd_->wait(20s);
    cupsd_.reset();
  }
  // The one PDF a job made, once cups-pdf has written it whole (its end
  // mark is there); empty if none came.
  fs::path onlyPdf() const {
    std::vector<fs::path> files;
    auto whole = [&] {
      files = filesIn(pdfFolder(), ".pdf");
      if (files.size() != 1) return false;
      std::string pdf = slurp(files[0]);
      return pdf.size() > 6 && pdf.find("%%EOF", pdf.size() - 7) != std::string::npos;
    };
    return eventually(whole, 30s) ? files[0] : fs::path();
  }

 private:
  std::string lpstat(const std::string& option) const { return capture({"lpstat", option}, nullptr, {environment()}); }
  void admin(const std::vector<std::string>& argv) {
    int status = -1;
    std::string out = capture(argv, &status, {environment()});
    EXPECT_EQ(status, 0) << out;
  }

  fs::path folder_;
  std::optional<ChildProcess> cupsd_;
  bool ready_ = false;
};

// One run of editeur, as a process: its exit status and what it said.
struct EditeurRun {
  int status = -1;
  std::string told;
};

// editeur in the folder with `args`, within `namespaceSetup` (shell
// commands run as root in a mount namespace of its own) when given.
EditeurRun editeur(const fs::path& work, std::vector<std::string> args, const std::vector<std::string>& env,
                   const std::string& namespaceSetup = "") {
  args.insert(args.begin(), {EDITEUR, "--drive=A=" + work.string()});
  std::vector<std::string> argv = args;
  if (!namespaceSetup.empty()) {
    std::string command = namespaceSetup + " && exec";
    for (const auto& a : args) command += " " + shellQuote(a);
    argv = {"unshare", "-m", "--propagation", "private", "sh", "-c", command};
  }
  fs::path out = work / "editeur.out";
  EditeurRun run;
  {
    ChildProcess child(argv, env, out.string());
    run.status = child.wait(60s).value_or(-1);
  }
  run.told = slurp(out);
  return run;
}

// The first column and row of ink of a page, in pixels at 100 per inch.
struct Ink {
  int column = -1;
  int row = -1;
};

struct RenderedPage {
  RenderedPage(const fs::path& pdf, const fs::path& pgmStem) {
    int status = -1;
    info = capture({"pdfinfo", pdf.string()}, &status);
    capture({"pdftoppm", "-r", "100", "-gray", "-f", "1", "-l", "1", "-singlefile", pdf.string(), pgmStem.string()},
            &status);
    image.emplace(pgmStem.string() + ".pgm");
  }
  // The first ink at or below `fromRow`.
  Ink firstInk(int fromRow = 0) const {
    Ink ink;
    for (int y = fromRow; y < image->height && ink.row < 0; ++y)
      for (int x = 0; x < image->width; ++x)
        if (image->ink(x, y)) {
          ink.row = y;
          break;
        }
    for (int x = 0; x < image->width && ink.column < 0; ++x)
      for (int y = fromRow; y < ink.row + 11; ++y)  // a line's 8 needles, 1/72 inch apart
        if (image->ink(x, y)) {
          ink.column = x;
          break;
        }
    return ink;
  }
  std::string info;
  std::optional<GreyImage> image;
};

struct PrintingServiceTest : testing::Test {
  void SetUp() override {
    std::string why = whyNoService();
    if (!why.empty()) GTEST_SKIP() << why;
    // The service's filters run as lp: they must reach its folders.
    fs::permissions(work.path(), fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    service.emplace(work.path() / "cups");
    ASSERT_TRUE(service->ready()) << "cupsd did not start:\n" << service->log();
    fs::create_directories(state());
  }
  fs::path state() const { return work.path() / "state"; }
  fs::path kept() const { return state() / "almadrin" / "print"; }
  std::vector<std::string> env() const { return {service->environment(), "XDG_STATE_HOME=" + state().string()}; }
  void writeKeys(const std::string& keys) const { work.write("keys", keys); }
  TempFolder work;
  std::optional<PrintingService> service;
};

// A letter whose first line begins at the head's column 0, a quarter inch
// from the left edge, with a line of ten spaces and an X under it and the
// same first line again six lines lower: at 10 characters and 6 lines to
// the inch the X begins an inch to the right and the seventh line an inch
// lower.
const char* kLetter = "Lettre \x85 mon cousin\r          X\r\r\r\r\rLettre \x85 mon cousin";

// The first column of dots of a character's glyph, in pixels at 100 per
// inch: 8 dots to the character's tenth of an inch.
double firstDotColumn(uint8_t ch) {
  for (int j = 0; j < 8; ++j)
    for (int r = 0; r < 8; ++r)
      if (kRomFont[8 * ch + r] & (0x80 >> j)) return j * 1.25;
  return 0;
}

TEST_F(PrintingServiceTest, ThePaperGoesWithTheJobAndThePageIsWhole) {
  work.write("LETTRE.TXT", kLetter);
  const struct {
    const char* name;
    std::string paper, queue, size;
  } cases[] = {
      {"a Letter job on an A4 queue", "letter", "pdfa4", "612 x 792 pts (letter)"},
      {"an A4 job on a Letter queue", "a4", "pdfletter", "595 x 842 pts (A4)"},
  };
  for (const auto& tc : cases) {
    for (const auto& old : filesIn(service->pdfFolder(), ".pdf")) fs::remove(old);
    EditeurRun run = editeur(
        work.path(),
        {"--print", (work.path() / "LETTRE.TXT").string(), "--printer=lp:" + tc.queue, "--paper=" + tc.paper}, env());
    EXPECT_EQ(run.status, 0) << tc.name << ": " << run.told;
    EXPECT_EQ(run.told.find("(0 file(s))"), std::string::npos) << run.told;
    EXPECT_NE(run.told.find("printed on printer " + tc.queue + ": request id is " + tc.queue + "-"), std::string::npos)
        << run.told;
    fs::path pdf = service->onlyPdf();
    ASSERT_FALSE(pdf.empty()) << tc.name << ": no PDF from cups-pdf\n" << service->log();
    RenderedPage page(pdf, work.path() / "page");
    EXPECT_NE(page.info.find(tc.size), std::string::npos) << tc.name << ": " << page.info;
    Ink first = page.firstInk();
    // A quarter inch: nothing cut, nothing moved.
    EXPECT_NEAR(first.column, 25 + firstDotColumn('L'), 1) << tc.name;
    Ink x = page.firstInk(first.row + 12);  // the second line
    EXPECT_NEAR(x.column, 125 + firstDotColumn('X'), 1) << tc.name;
    Ink seventh = page.firstInk(x.row + 12);
    EXPECT_NEAR(seventh.row - first.row, 100, 1) << tc.name;
    EXPECT_NEAR(seventh.column, first.column, 1) << tc.name;
  }
}

TEST_F(PrintingServiceTest, WhatCanBeKnownAtTheStartIsAPrinterProblemAtOnce) {
  writeKeys("abc" + kPrintNormal);
  fs::path folder = work.path() / "locked";
  fs::create_directories(folder);
  const struct {
    const char* name;
    std::string printer;
    std::string told;
    std::string namespaceSetup;
    bool stopService = false;
  } cases[] = {
      {"a queue that does not exist", "lp:absente", "the printing service has no printer named absente", "", false},
      {"a device that takes no byte", "raw:/dev/full", "cannot write /dev/full: the disk is full", "", false},
      {"a folder on a read-only disk", "pdf:" + folder.string(), "the folder " + folder.string() + " is not writable",
       "mount -t tmpfs -o ro,size=64k tmpfs " + shellQuote(folder.string()), false},
      {"the service stopped", "lp:pdfa4", "the printing service (CUPS) is not running", "", true},
  };
  for (const auto& tc : cases) {
    if (tc.stopService) service->stop();
    EditeurRun run = editeur(work.path(),
                             {"--front=headless", "--keys=" + (work.path() / "keys").string(),
                              "--screen=" + (work.path() / "screen.txt").string(), "--printer=" + tc.printer},
                             env(), tc.namespaceSetup);
    EXPECT_EQ(run.status, 0) << tc.name << ": " << run.told;
    EXPECT_EQ(slurp(work.path() / "screen.txt").substr(0, 21), "PROBLEME D'IMPRIMANTE") << tc.name;
    EXPECT_NE(run.told.find("printer not ready: " + tc.told), std::string::npos) << tc.name << ": " << run.told;
    EXPECT_FALSE(fs::exists(kept())) << tc.name << ": no job was made, none is kept";
  }
}

TEST_F(PrintingServiceTest, WhatFailsAfterTheCommandIsToldAndTheJobKept) {
  // Editing goes on while the job is out: the words typed after the print
  // are on the screen, and with the frozen service the program ends with
  // the job still out.
  writeKeys("abc" + kPrintNormal + " encore{screen:" + (work.path() / "after.txt").string() + "}");
  std::string longer;
  for (int i = 0; i < 60; ++i) longer += "Ligne " + std::to_string(i) + " de la lettre, assez longue pour la page.\r";
  fs::path small = work.path() / "small";
  fs::create_directories(small);
  const struct {
    const char* name;
    std::string printer;
    std::string told;
    std::string resend;
    std::string namespaceSetup;
    bool freeze = false;
  } cases[] = {
      {"a frozen service", "lp:pdfa4",
       "cannot print on printer pdfa4: the printing service did not take the job within",
       "send it again with: lp -d pdfa4 -o media=Letter ", "", true},
      {"a disk that fills", "pdf:" + small.string(),
       "cannot print: cannot write in " + small.string() + ": the disk is full", "send it again with: cp ",
       "mount -t tmpfs -o size=4k tmpfs " + shellQuote(small.string())},
  };
  for (const auto& tc : cases) {
    fs::remove_all(kept());
    work.write("LETTRE.TXT", longer);
    if (tc.freeze) service->freeze();
    EditeurRun run = editeur(work.path(),
                             {"--front=headless", "--keys=" + (work.path() / "keys").string(),
                              (work.path() / "LETTRE.TXT").string(), "--printer=" + tc.printer},
                             env(), tc.namespaceSetup);
    if (tc.freeze) service->thaw();
    EXPECT_EQ(run.status, 0) << tc.name << ": " << run.told;
    EXPECT_NE(slurp(work.path() / "after.txt").find("abc encoreLigne 0"), std::string::npos) << tc.name;
    size_t failed = run.told.find(tc.told);
    EXPECT_NE(failed, std::string::npos) << tc.name << ": " << run.told;
    // The frozen service still held the job when the keys were done.
    if (tc.freeze) {
      EXPECT_LT(run.told.find("waiting for the print jobs still on their way"), failed) << tc.name << ": " << run.told;
    }
    fs::path pdf = kept() / "LETTRE-1.pdf";
    EXPECT_NE(run.told.find("the job is kept as " + pdf.string()), std::string::npos) << tc.name << ": " << run.told;
    EXPECT_NE(run.told.find(tc.resend + pdf.string()), std::string::npos) << tc.name << ": " << run.told;
    // The job as it was printed, before the words typed after it.
    EXPECT_NE(pdfText(pdf).find("abcLigne 0 de la lettre"), std::string::npos) << tc.name;
    EXPECT_EQ(pdfText(pdf).find("encore"), std::string::npos) << tc.name;
    EXPECT_TRUE(fs::exists(kept() / "LETTRE-1.prn")) << tc.name;
  }
}

}  // namespace

// In the terminal: the program answers keys while the frozen service holds
// the job, and the failure comes on the terminal's last row.
TEST_F(PrintingServiceTest, TheTerminalGoesOnAndTellsTheFailureOnItsLastRow) {
  if (!onPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  service->freeze();
  std::string command;
  for (const std::string& variable : env()) command += variable + " ";
  command += std::string(EDITEUR) + " --front=terminal --bar=labels --drive=A=" + shellQuote(work.path().string()) +
             " --printer=lp:pdfa4 2> " + shellQuote((work.path() / "told").string());
  TmuxSession pane(command, 80, 27);
  ASSERT_TRUE(pane.started());
  auto shows = [&](const std::string& text) {
    for (const std::string& row : pane.text())
      if (row.find(text) != std::string::npos) return true;
    return false;
  };
  ASSERT_TRUE(eventually([&] { return shows("1Page"); }, 20s)) << "the editor did not start";
  pane.sendKeys({"abc"}, true);
  pane.sendKeys({"F7", "Down", "Enter"});
  pane.sendKeys({" encore"}, true);
  EXPECT_TRUE(eventually([&] { return shows("abc encore"); }, 10s)) << "the keys after the print were not taken";
  EXPECT_TRUE(eventually(
      [&] {
        return pane.text().size() == 27 && pane.text()[26].find("cannot print on printer pdfa4") != std::string::npos;
      },
      40s));
  service->thaw();
  EXPECT_TRUE(fs::exists(kept() / "texte-1.pdf"));
}
