// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Drives editeur in a window on a private X server (Xvfb): the window's
// pixels against the headless screen of the same keys, at whole scales and
// filling any size or the full screen (with and without a window manager),
// keys typed through the X keyboard, letter-boxing, the icon, the title (and
// a print that fails later told there), texts of other programs dropped,
// closing, stop signals, a quiet start, and the CPU a program waiting for a
// key uses. Skipped where Xvfb is missing.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "app/edition.h"
#include "app/settings.h"
#include "editeur_runs.h"
#include "frontends/host/sharp_bilinear.h"
#include "frontends/sdl/screen_fit.h"
#include "processes.h"
#include "x_session.h"

namespace {

using std::chrono::seconds;

const char* kScript = "Bonjour été à l'île{Enter}ça «va» où{Up}{Right}{Right}{F5}{Bksp}{Down}{C-Left}Ö{Alt-130}";

// What the window must show with square pixels: the headless picture scaled
// `scale` times, each pixel row twice, at (left, top) of a black output.
WindowImage expectedWindow(const HeadlessScreen& screen, int scale, int width, int height, int left, int top) {
  WindowImage image{width, height, std::vector<uint32_t>(size_t(width) * height, 0)};
  for (int y = 0; y < 400 * scale; ++y)
    for (int x = 0; x < 640 * scale; ++x)
      image.pixels[size_t(top + y) * width + left + x] = screen.pixels[size_t(y / (2 * scale)) * 640 + x / scale];
  return image;
}

// The number of pixels that differ; a different size counts as all.
size_t differences(const WindowImage& a, const WindowImage& b) {
  if (a.width != b.width || a.height != b.height) return size_t(-1);
  size_t n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
  return n;
}

// A settings file of built-in values whose document has a name.
std::string settingsNaming(const char* document) {
  DataSpace data;
  const Edition& edition = edition102();
  Settings settings(data, *edition.layout, edition.memory.settings);
  settings.writeBuiltIns(edition);
  settings.setText(Field::documentTitle, document);
  const uint8_t* bytes = data.view(settings.base(), settings.recordSize());
  return {reinterpret_cast<const char*>(bytes), settings.recordSize()};
}

class Window : public testing::Test {
 protected:
  void SetUp() override {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    x_ = std::make_unique<XSession>(screen_.w, screen_.h);
    ASSERT_TRUE(x_->started()) << "Xvfb did not start";
  }

  // Starts editeur in a window with these options and this environment
  // added; its standard output and error go to output.txt.
  std::unique_ptr<ChildProcess> start(const std::vector<std::string>& options,
                                      const std::vector<std::string>& env = {"SDL_AUDIODRIVER=dummy"}) {
    std::vector<std::string> args = editeurArguments(work_);
    args.push_back("--front=sdl");
    args.insert(args.end(), options.begin(), options.end());
    std::vector<std::string> environment = env;
    environment.push_back("DISPLAY=" + x_->name());
    auto child = std::make_unique<ChildProcess>(args, environment, (work_.path() / "output.txt").string());
    eventually([&] { return (window_ = x_->findWindow("editeur")) || child->wait(std::chrono::milliseconds(0)); },
               seconds(60));  // generous: a loaded machine starts a window slowly
    EXPECT_TRUE(window_) << "no window appeared; the program said: " << work_.read("output.txt")
                         << "\nthe windows there:\n"
                         << x_->windowTree();
    return child;
  }

  // Waits until the window shows `expected`; on a mismatch writes what it
  // showed as a PNG beside the tests for a look.
  void expectWindowShows(const WindowImage& expected, const std::string& name) {
    WindowImage shown;
    bool same = eventually([&] { return differences(shown = x_->capture(*window_), expected) == 0; }, seconds(15));
    if (!same) writeImage(shown, name + "-ACTUAL.png");
    EXPECT_TRUE(same) << differences(shown, expected) << " pixels differ (window " << shown.width << "x" << shown.height
                      << ", see " << name << "-ACTUAL.png)";
  }

  void xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    int status = -1;
    capture(argv, &status, {"DISPLAY=" + x_->name()});
    EXPECT_EQ(status, 0) << "xdotool " << args[0];
  }

  ScreenSize screen_{1600, 1000};
  TempFolder work_;
  std::unique_ptr<XSession> x_;
  std::optional<unsigned long> window_;
};

class WindowScale : public Window, public testing::WithParamInterface<int> {};

TEST_P(WindowScale, ShowsTheHeadlessScreenScaled) {
  int scale = GetParam();
  work_.write("keys", kScript);
  auto editeur =
      start({"--aspect=square", "--scale=" + std::to_string(scale), "--keys=" + (work_.path() / "keys").string()});
  ASSERT_TRUE(window_);
  HeadlessScreen headless = runHeadless(kScript);
  expectWindowShows(expectedWindow(headless, scale, 640 * scale, 400 * scale, 0, 0),
                    "window-scale-" + std::to_string(scale));
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowScale, testing::Values(1, 2));

// Keys typed on the X keyboard of a layout, and the key script that types
// the same.
struct Typing {
  const char* layout;
  std::vector<std::vector<std::string>> xdotool;
  const char* keys;
};

const std::vector<std::string> kEditing = {"key",   "--delay",   "30", "Up",   "Right", "Right",
                                           "Right", "BackSpace", "F5", "Down", "Right", "ctrl+Left"};
const Typing kTypings[] = {
    {"fr",
     {{"type", "--delay", "30", "Bonjour été à l'école, ça va ? oui, quoi"},
      {"key", "--delay", "30", "dead_circumflex", "e", "dead_diaeresis", "i", "Return"},
      {"type", "où"},
      kEditing,
      {"keydown", "Alt_L"},
      {"key", "--delay", "30", "KP_1", "KP_3", "KP_5"},
      {"keyup", "Alt_L"},
      {"key", "End"},
      {"type", "è"}},
     "Bonjour été à l'école, ça va ? oui, quoiêï{Enter}où{Up}{Right}{Right}{Right}{Bksp}{F5}{Down}{Right}{C-Left}"
     "{Alt-135}{End}è"},
    {"us",
     {{"type", "--delay", "30", "Hello, world? Quiz [x] {a}"},
      {"key", "Return"},
      {"type", "ok"},
      kEditing,
      {"keydown", "Alt_L"},
      {"key", "--delay", "30", "KP_1", "KP_3", "KP_0"},
      {"keyup", "Alt_L"},
      {"key", "End"},
      {"type", "z"}},
     "Hello, world? Quiz [x] {{a}{Enter}ok{Up}{Right}{Right}{Right}{Bksp}{F5}{Down}{Right}{C-Left}{Alt-130}{End}z"},
};

class WindowLayout : public Window, public testing::WithParamInterface<Typing> {};

TEST_P(WindowLayout, KeysTypedOnTheKeyboardReachTheProgram) {
  if (!onPath("xdotool") || !onPath("setxkbmap")) GTEST_SKIP() << "xdotool or setxkbmap is not installed";
  const Typing& typing = GetParam();
  ASSERT_TRUE(x_->setLayout(typing.layout));
  auto editeur = start({"--aspect=square", "--scale=1"});
  ASSERT_TRUE(window_);
  EXPECT_EQ(x_->title(*window_), "editeur");
  x_->focus(*window_);
  for (const auto& command : typing.xdotool) xdotool(command);
  expectWindowShows(expectedWindow(runHeadless(typing.keys), 1, 640, 400, 0, 0),
                    std::string("window-typed-") + typing.layout);
}

std::string layoutName(const testing::TestParamInfo<Typing>& typing) { return typing.param.layout; }
INSTANTIATE_TEST_SUITE_P(Layouts, WindowLayout, testing::ValuesIn(kTypings), layoutName);

TEST_F(Window, IconIsTheDesktopIcon) {
  auto editeur = start({});
  ASSERT_TRUE(window_);
  WindowImage desktop = readImage(std::string(ALMADRIN_DATA_DIR) + "/icons/64x64/almadrin.png");
  ASSERT_EQ(desktop.width, 64) << "the build made no 64x64 icon";
  WindowImage icon = x_->icon(*window_);
  EXPECT_EQ(icon.width, 64);
  EXPECT_EQ(icon.height, 64);
  EXPECT_TRUE(icon.pixels == desktop.pixels);
}

// Without an audio device (no sound server, and the machines that run the
// tests have no sound card) nor the input method XMODIFIERS names, the
// start-up beep is silent and nothing is said.
TEST_F(Window, StartsQuietlyWithoutAnAudioDevice) {
  TempFolder runtime;
  auto editeur =
      start({"--aspect=square", "--scale=1"}, {"XDG_RUNTIME_DIR=" + runtime.path().string(), "XMODIFIERS=@im=missing"});
  ASSERT_TRUE(window_);
  // Past the start-up pause and its beep.
  expectWindowShows(expectedWindow(runHeadless(""), 1, 640, 400, 0, 0), "window-quiet");
  x_->close(*window_);
  EXPECT_EQ(editeur->wait(seconds(10)), 0);
  EXPECT_EQ(work_.read("output.txt"), "");
}

TEST_F(Window, TitleNamesTheProgramAndTheDocument) {
  work_.write("REGLAGE.VAR", settingsNaming("LETTRE"));
  auto editeur = start({});
  ASSERT_TRUE(window_);
  std::string title;
  EXPECT_TRUE(eventually([&] { return (title = x_->title(*window_)) == "editeur - LETTRE"; }, seconds(10))) << title;
}

// A print that the printing service refuses once the command is done (a
// stand-in lp that fails): the window's title says so, and where the job
// is kept.
TEST_F(Window, APrintThatFailsLaterIsToldInTheTitle) {
  std::filesystem::create_directory(work_.path() / "bin");
  work_.write("bin/lp", "#!/bin/sh\ncat > /dev/null\necho 'lp: the printer jammed'\nexit 1\n");
  work_.write("bin/lpstat", "#!/bin/sh\necho 'scheduler is running'\necho 'Bureau accepting requests since now'\n");
  for (const char* tool : {"bin/lp", "bin/lpstat"})
    std::filesystem::permissions(work_.path() / tool, std::filesystem::perms::owner_all);
  work_.write("keys", "abc{F7}{Down}{Enter}");
  const char* path = std::getenv("PATH");
  auto editeur = start({"--keys=" + (work_.path() / "keys").string(), "--printer=lp:Bureau"},
                       {"SDL_AUDIODRIVER=dummy", "PATH=" + (work_.path() / "bin").string() + ":" + (path ? path : ""),
                        "XDG_STATE_HOME=" + (work_.path() / "state").string()});
  ASSERT_TRUE(window_);
  std::string kept = (work_.path() / "state/almadrin/print/texte-1.pdf").string();
  std::string title;
  EXPECT_TRUE(eventually(
      [&] {
        title = x_->title(*window_);
        return title.find("editeur: cannot print on printer Bureau: lp: the printer jammed; the job is kept as " +
                          kept) == 0;
      },
      seconds(20)))
      << title << "\n"
      << work_.read("output.txt");
  EXPECT_TRUE(std::filesystem::exists(kept));
  x_->close(*window_);
  EXPECT_EQ(editeur->wait(seconds(10)), 0);
}

// A file dropped on the window while the files menu is open: it waits for
// the menu to close, then loads as "Ramener un fichier" would (the question
// of a text that is not empty answered yes); its folder, which is no drive,
// becomes drive B. The key script's drop goes through the window's events.
TEST_F(Window, DroppedFileLoadsOnceTheMenuIsClosed) {
  std::filesystem::create_directory(work_.path() / "textes");
  work_.write("textes/LETTRE.TXT", "Ch\x8Are Marie,\rVoici la lettre.");
  const std::string keys = "Brouillon{F6}{drop:" + (work_.path() / "textes/LETTRE.TXT").string() + "}{Esc}O";
  work_.write("keys", keys);
  auto editeur = start({"--aspect=square", "--scale=1", "--keys=" + (work_.path() / "keys").string()});
  ASSERT_TRUE(window_);
  expectWindowShows(expectedWindow(runHeadless(keys), 1, 640, 400, 0, 0), "window-dropped");
  std::string title;
  EXPECT_TRUE(eventually([&] { return (title = x_->title(*window_)) == "editeur - LETTRE"; }, seconds(10))) << title;
  x_->close(*window_);
  EXPECT_EQ(editeur->wait(seconds(10)), 0);
  std::string said = work_.read("output.txt");
  EXPECT_NE(said.find("LETTRE.TXT' loads once the text's editing screen is back"), std::string::npos) << said;
  EXPECT_NE(said.find("drive B: is "), std::string::npos) << said;
}

// Texts of other programs dropped on the window, a UTF-8 one with line
// feeds and a code page 850 one with CR LF: each loads in the programs'
// format, its accents on the screen, the title says what it was read as,
// and the file stays as it was. Closing the window keeps no copy of the
// text: the file holds it.
TEST_F(Window, ADroppedTextOfAnotherFormatLoadsConverted) {
  struct {
    const char* what;
    std::string bytes, readAs;
  } cases[] = {
      {"UTF-8",
       "Ch\xC3\xA8re Marie,\nVoici la lettre de l'\xC3\xA9t\xC3\xA9, \xC3\xA0 lire pr\xC3\xA8s de la fen\xC3\xAAtre.\n",
       "read as UTF-8 and loaded"},
      {"code page 850",
       "Ch\x8Are Marie,\r\nVoici la lettre de l'\x82t\x82, \x85 lire pr\x8As de la fen\x88tre.\r\n\xB7 bient\x93t, "
       "\xD4VE\r\n",
       "read as CP850 (a guess) and loaded"},
  };
  std::filesystem::create_directory(work_.path() / "textes");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    work_.write("textes/LETTRE.TXT", c.bytes);
    const std::string keys = "{drop:" + (work_.path() / "textes/LETTRE.TXT").string() + "}";
    work_.write("keys", keys);
    auto editeur = start({"--aspect=square", "--scale=1", "--keys=" + (work_.path() / "keys").string()},
                         {"SDL_AUDIODRIVER=dummy", "XDG_STATE_HOME=" + (work_.path() / "state").string()});
    ASSERT_TRUE(window_);
    HeadlessScreen headless = runHeadless(keys);
    EXPECT_EQ(headless.rows()[2].find("\u2551Ch\u00E8re Marie,"), 0u) << headless.text;
    EXPECT_NE(headless.rows()[3].find("l'\u00E9t\u00E9, \u00E0 lire pr\u00E8s de la fen\u00EAtre."), std::string::npos)
        << headless.text;
    expectWindowShows(expectedWindow(headless, 1, 640, 400, 0, 0), "window-dropped-converted");
    std::string title;
    EXPECT_TRUE(
        eventually([&] { return (title = x_->title(*window_)).find(c.readAs) != std::string::npos; }, seconds(10)))
        << title;
    x_->close(*window_);
    EXPECT_EQ(editeur->wait(seconds(10)), 0);
    EXPECT_EQ(work_.read("textes/LETTRE.TXT"), c.bytes);
    std::string said = work_.read("output.txt");
    EXPECT_NE(said.find("LETTRE.TXT' " + c.readAs), std::string::npos) << said;
    EXPECT_EQ(said.find("the text was kept"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(work_.path() / "RECUP.TXT"));
  }
}

// A file the editor does not open, handed to it as a file manager does: the
// reason shows in a dialog until dismissed, and the program ends with 2.
TEST_F(Window, AFileRefusedAtStartIsSaidInADialog) {
  if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  work_.write("notes.log", "du texte\n");
  auto editeur = start({(work_.path() / "notes.log").string()});
  ASSERT_TRUE(window_);
  xdotool({"key", "--window", std::to_string(*window_), "Return"});
  EXPECT_EQ(editeur->wait(seconds(10)), 2);
  std::string said = work_.read("output.txt");
  EXPECT_NE(said.find("notes.log' is no NAME.TXT text"), std::string::npos) << said;
}

TEST_F(Window, ResizedWindowKeepsTheScreenWholeAndCentred) {
  auto editeur = start({"--aspect=square", "--scale=1"});
  ASSERT_TRUE(window_);
  HeadlessScreen headless = runHeadless("");
  expectWindowShows(expectedWindow(headless, 1, 640, 400, 0, 0), "window-start");
  x_->resize(*window_, 1400, 900);
  expectWindowShows(expectedWindow(headless, 2, 1400, 900, 60, 50), "window-resized");
  x_->resize(*window_, 700, 420);
  expectWindowShows(expectedWindow(headless, 1, 700, 420, 30, 10), "window-small");
}

TEST_F(Window, ClosingTheWindowEndsTheProgramCleanly) {
  for (bool atKeyWait : {false, true}) {
    SCOPED_TRACE(atKeyWait ? "closed at a key wait" : "closed during the start-up pause");
    std::filesystem::remove(work_.path() / "screen.txt");
    auto editeur = start({"--aspect=square", "--scale=1", "--screen=" + (work_.path() / "screen.txt").string()});
    ASSERT_TRUE(window_);
    if (atKeyWait) expectWindowShows(expectedWindow(runHeadless(""), 1, 640, 400, 0, 0), "window-before-close");
    x_->close(*window_);
    EXPECT_EQ(editeur->wait(seconds(10)), 0);
    // The host's outputs are written after the engine unwound.
    EXPECT_TRUE(std::filesystem::exists(work_.path() / "screen.txt"));
  }
}

TEST_F(Window, StopSignalsEndTheProgramCleanly) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    std::filesystem::remove(work_.path() / "screen.txt");
    auto editeur = start({"--screen=" + (work_.path() / "screen.txt").string()});
    ASSERT_TRUE(window_);
    editeur->signal(sig);
    EXPECT_EQ(editeur->wait(seconds(10)), 128 + sig);
    EXPECT_TRUE(std::filesystem::exists(work_.path() / "screen.txt"));
  }
}

TEST_F(Window, WaitingForAKeyUsesNoCpu) {
  auto editeur = start({"--aspect=square", "--scale=1"});
  ASSERT_TRUE(window_);
  expectWindowShows(expectedWindow(runHeadless(""), 1, 640, 400, 0, 0), "window-idle");
  // Past the start-up beep, whose audio device closes after two quiet seconds.
  std::this_thread::sleep_for(seconds(3));
  long before = cpuTicks(editeur->pid());
  std::this_thread::sleep_for(seconds(2));
  EXPECT_LE(cpuTicks(editeur->pid()) - before, 1) << "clock ticks used in 2 s of waiting";
}

// Thirty paragraphs of French text, some with characters that code page
// 437 lacks (typed and pasted alike as their plain forms).
std::string thirtyParagraphs(const std::string& lineEnd) {
  std::string text;
  for (int i = 1; i <= 30; ++i)
    text += "Paragraphe " + std::to_string(i) + " : l’été à Saint-Étienne, où le cœur est à la fête — « déjà » vu." +
            lineEnd;
  return text;
}

const char* kSaveAsColle = "{F6}{Down}{Down}{Down}{Enter}COLLE{Enter}";

// The desktop's clipboard holds the text that xclip serves until it ends.
std::unique_ptr<ChildProcess> serveClipboard(const XSession& x, const TempFolder& work, const std::string& text) {
  work.write("clipboard.txt", text);
  return std::make_unique<ChildProcess>(std::vector<std::string>{"xclip", "-quiet", "-selection", "clipboard", "-i",
                                                                 (work.path() / "clipboard.txt").string()},
                                        std::vector<std::string>{"DISPLAY=" + x.name()});
}

TEST_F(Window, PastingTheClipboardTypesItAsKeys) {
  if (!onPath("xdotool") || !onPath("xclip")) GTEST_SKIP() << "xdotool or xclip is not installed";
  // What typing the paragraphs gives.
  TempFolder typed;
  typed.write("keys", thirtyParagraphs("{Enter}") + kSaveAsColle);
  std::vector<std::string> args = editeurArguments(typed);
  args.insert(args.end(), {"--front=headless", "--keys=" + (typed.path() / "keys").string()});
  int status = -1;
  capture(args, &status);
  ASSERT_EQ(status, 0);
  std::string expected = typed.read("COLLE.TXT");
  ASSERT_GT(expected.size(), 2000u);
  for (const char* key : {"shift+Insert", "ctrl+shift+v"}) {
    SCOPED_TRACE(key);
    std::filesystem::remove(work_.path() / "COLLE.TXT");
    auto clipboard = serveClipboard(*x_, work_, thirtyParagraphs("\n"));
    auto editeur = start({});
    ASSERT_TRUE(window_);
    x_->focus(*window_);
    xdotool({"key", "--window", std::to_string(*window_), key});
    // The save comes behind the pasted keys, as typed ahead.
    xdotool({"key", "--window", std::to_string(*window_), "F6", "Down", "Down", "Down", "Return", "C", "O", "L", "L",
             "E", "Return"});
    std::string saved;
    EXPECT_TRUE(eventually([&] { return (saved = work_.read("COLLE.TXT")) == expected; }, seconds(60)))
        << saved.size() << " bytes saved, " << expected.size() << " expected";
    x_->close(*window_);
    EXPECT_EQ(editeur->wait(seconds(10)), 0);
  }
}

TEST_F(Window, CopierPutsTheSelectionOnTheClipboard) {
  if (!onPath("xclip")) GTEST_SKIP() << "xclip is not installed";
  // Both lines selected from the start, copied.
  work_.write("keys", "Bonjour{Enter}à tous{Up}{Home}{^S}{Down}{Right}{Right}{Right}{Right}{Right}{Right}{^D}");
  auto editeur = start({"--keys=" + (work_.path() / "keys").string()});
  ASSERT_TRUE(window_);
  std::string held;
  auto clipboard = [&] {
    return capture({"xclip", "-selection", "clipboard", "-o"}, nullptr, {"DISPLAY=" + x_->name()});
  };
  EXPECT_TRUE(eventually([&] { return (held = clipboard()) == "Bonjour\nà tous"; }, seconds(20))) << held;
  x_->close(*window_);
  EXPECT_EQ(editeur->wait(seconds(10)), 0);
}

// The pixels of a window that do not show the headless screen as the 4:3
// picture at `place`: each screen pixel is read back at its centre, as the
// nearer of its colour and another (every channel within half the range);
// the bars around the picture must be black.
size_t pictureDifferences(const WindowImage& shown, const HeadlessScreen& screen, const ScreenRect& place) {
  if (shown.width == 0 || screen.width == 0) return size_t(-1);
  size_t n = 0;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x)
      if (x < place.x || x >= place.x + place.w || y < place.y || y >= place.y + place.h) n += shown.at(x, y) != 0;
  auto near = [](uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8)
      if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) >= 128) return false;
    return true;
  };
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x) {
      int wx = place.x + int((2 * x + 1) * int64_t(place.w) / (2 * screen.width));
      int wy = place.y + int((2 * y + 1) * int64_t(place.h) / (2 * screen.height));
      n += !near(shown.at(wx, wy), screen.pixels[size_t(y) * size_t(screen.width) + size_t(x)]);
    }
  return n;
}

// On a desktop of 1920x1080, with the window manager or not.
class WindowOnDesktop : public Window {
 protected:
  WindowOnDesktop() { screen_ = {1920, 1080}; }

  void startWindowManager() {
    if (!onPath("openbox")) GTEST_SKIP() << "openbox is not installed";
    manager_ = std::make_unique<ChildProcess>(std::vector<std::string>{"openbox"},
                                              std::vector<std::string>{"DISPLAY=" + x_->name()});
    ASSERT_TRUE(eventually([&] { return x_->managed(); }, seconds(60))) << "openbox did not start";
  }

  // Waits until the window is width x height and shows the headless screen
  // at `place`; keeps what it showed as NAME.png when ALMADRIN_SHOTS names a
  // folder, and as NAME-ACTUAL.png on a mismatch.
  void expectPicture(const HeadlessScreen& headless, int width, int height, const ScreenRect& place,
                     const std::string& name) {
    WindowImage shown;
    bool same = eventually(
        [&] {
          shown = x_->capture(*window_);
          return shown.width == width && shown.height == height && pictureDifferences(shown, headless, place) == 0;
        },
        seconds(20));
    if (const char* folder = std::getenv("ALMADRIN_SHOTS"))
      writeImage(shown, std::string(folder) + "/" + name + ".png");
    if (!same) writeImage(shown, name + "-ACTUAL.png");
    EXPECT_TRUE(same) << pictureDifferences(shown, headless, place) << " pixels differ (window " << shown.width << "x"
                      << shown.height << ", see " << name << "-ACTUAL.png)";
  }

  std::unique_ptr<ChildProcess> manager_;
};

struct Fill {
  const char* name;
  int width, height;
  ScreenRect place;
};

class WindowFill : public WindowOnDesktop, public testing::WithParamInterface<Fill> {};

TEST_P(WindowFill, FillsTheWindowInTheShapeOfTheMonitor) {
  const Fill& fill = GetParam();
  work_.write("keys", kScript);
  auto editeur = start({"--keys=" + (work_.path() / "keys").string()});
  ASSERT_TRUE(window_);
  x_->resize(*window_, fill.width, fill.height);
  expectPicture(runHeadless(kScript), fill.width, fill.height, fill.place, std::string("window-") + fill.name);
}

std::string fillName(const testing::TestParamInfo<Fill>& fill) { return fill.param.name; }
INSTANTIATE_TEST_SUITE_P(Sizes, WindowFill,
                         testing::Values(Fill{"640x480", 640, 480, {0, 0, 640, 480}},
                                         Fill{"1000x900", 1000, 900, {0, 75, 1000, 750}},
                                         Fill{"1920x1080", 1920, 1080, {240, 0, 1440, 1080}}),
                         fillName);

// Each key redraws only the rows it changed: after keys typed one by one at
// a size that blends the seams, the window holds exactly the picture that
// drawing the whole screen gives.
TEST_F(WindowOnDesktop, TypedKeysLeaveTheWholeDrawingsPicture) {
  if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  auto editeur = start({});
  ASSERT_TRUE(window_);
  x_->resize(*window_, 1000, 900);
  auto wholeDrawing = [](const std::string& keys) {
    HeadlessScreen headless = runHeadless(keys);
    Picture whole = sharpBilinear({headless.width, headless.height, headless.pixels}, 1000, 750);
    WindowImage image{1000, 900, std::vector<uint32_t>(1000 * 900, 0)};
    std::copy(whole.pixels.begin(), whole.pixels.end(), image.pixels.begin() + 75 * 1000);
    return image;
  };
  expectWindowShows(wholeDrawing(""), "window-fit");  // past the start-up pause
  x_->focus(*window_);
  xdotool({"type", "--delay", "30", "Bonjour, tout va bien"});
  xdotool({"key", "--delay", "30", "Return", "Up", "End", "BackSpace", "F5"});
  expectWindowShows(wholeDrawing("Bonjour, tout va bien{Enter}{Up}{End}{Bksp}{F5}"), "window-typed-fit");
}

class WindowFullScreen : public WindowOnDesktop, public testing::WithParamInterface<bool> {};

// Started full screen, F11 gives the window of two times 640x480 that fits
// the desktop, and F11 again the full screen.
TEST_P(WindowFullScreen, FillsTheDesktopAndTogglesWithF11) {
  if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  bool managed = GetParam();
  if (managed) startWindowManager();
  if (testing::Test::IsSkipped()) return;
  work_.write("keys", kScript);
  auto editeur = start({"--fullscreen", "--keys=" + (work_.path() / "keys").string()});
  ASSERT_TRUE(window_);
  HeadlessScreen headless = runHeadless(kScript);
  std::string name = std::string("window-fullscreen-") + (managed ? "openbox" : "bare");
  ScreenRect desktop{240, 0, 1440, 1080};
  expectPicture(headless, 1920, 1080, desktop, name);
  x_->focus(*window_);
  xdotool({"key", "--window", std::to_string(*window_), "F11"});
  expectPicture(headless, 1280, 960, {0, 0, 1280, 960}, name + "-windowed");
  x_->focus(*window_);
  xdotool({"key", "--window", std::to_string(*window_), "F11"});
  expectPicture(headless, 1920, 1080, desktop, name + "-again");
}

INSTANTIATE_TEST_SUITE_P(WindowManager, WindowFullScreen, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& managed) {
                           return std::string(managed.param ? "Openbox" : "None");
                         });

// The pointer in a window of 640x400: cell (c, r) is the 8x16 pixels from
// (8c, 16r). Each click must give the screen of the keys it stands for.
class WindowPointer : public Window {
 protected:
  void SetUp() override {
    Window::SetUp();
    if (!IsSkipped() && !onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  }
  // Starts with the keys, which the window must have shown before a click.
  void startWith(const std::string& keys) {
    work_.write("keys", keys);
    editeur_ = start({"--aspect=square", "--scale=1", "--keys=" + (work_.path() / "keys").string()});
    ASSERT_TRUE(window_);
    expectWindowShows(expectedWindow(runHeadless(keys), 1, 640, 400, 0, 0), "window-pointer-start");
  }
  // Button 1 clicks, 4 and 5 turn the wheel up and down.
  void click(int column, int row, int button = 1) {
    xdotool({"mousemove", "--window", std::to_string(*window_), std::to_string(8 * column + 4),
             std::to_string(16 * row + 8), "click", std::to_string(button)});
  }
  std::unique_ptr<ChildProcess> editeur_;
};

// Each icon of the editor's bar opens what its key opens; Esc typed on the
// keyboard then closes it, behind the click's keys.
TEST_F(WindowPointer, EachIconIsItsFunctionKey) {
  std::string keys = "Bonjour";
  startWith(keys);
  if (IsSkipped() || HasFatalFailure()) return;
  for (int slot = 0; slot < 10; ++slot) {
    SCOPED_TRACE("F" + std::to_string(slot + 1));
    click(8 * slot + 3, 22);
    keys += "{F" + std::to_string(slot + 1) + "}";
    HeadlessScreen opened = runHeadless(keys);
    expectWindowShows(expectedWindow(opened, 1, 640, 400, 0, 0), "window-pointer-F" + std::to_string(slot + 1));
    x_->focus(*window_);
    xdotool({"key", "--window", std::to_string(*window_), "Escape"});
    keys += "{Esc}";
  }
}

TEST_F(WindowPointer, AMenusThirdItemRunsIt) {
  startWith("Bonjour{F1}");
  if (IsSkipped() || HasFatalFailure()) return;
  click(10, 5);
  HeadlessScreen chosen = runHeadless("Bonjour{F1}{Down}{Down}{Enter}");
  EXPECT_NE(chosen.rows()[3].find("TABULATION"), std::string::npos) << chosen.text;
  expectWindowShows(expectedWindow(chosen, 1, 640, 400, 0, 0), "window-pointer-menu");
}

// Keys typed at once after a click wait behind the click's keys: here they
// set the tabulation that the menu's third item asks for.
TEST_F(WindowPointer, KeysTypedAfterAClickWaitTheirTurn) {
  startWith("Bonjour{F1}");
  if (IsSkipped() || HasFatalFailure()) return;
  x_->focus(*window_);
  click(10, 5);
  xdotool({"key", "--window", std::to_string(*window_), "Left", "Left", "Return", "Tab", "x"});
  HeadlessScreen typed = runHeadless("Bonjour{F1}{Down}{Down}{Enter}{Left}{Left}{Enter}{Tab}x");
  EXPECT_NE(typed.rows()[2].find("Bonjour   x"), std::string::npos) << typed.text;
  expectWindowShows(expectedWindow(typed, 1, 640, 400, 0, 0), "window-pointer-typed-after");
}

// A click in the middle of the text moves the cursor there: "LIGNE =" and
// the cursor's cell follow.
TEST_F(WindowPointer, AClickInTheTextMovesTheCursor) {
  const std::string text = "un{Enter}deux{Enter}trois quatre cinq{Enter}six{Enter}sept";
  startWith(text);
  if (IsSkipped() || HasFatalFailure()) return;
  click(10, 4);
  HeadlessScreen moved = runHeadless(text + "{Up}{Up}{Right}{Right}{Right}{Right}{Right}");
  EXPECT_NE(moved.rows()[20].find("LIGNE = 3 "), std::string::npos) << moved.text;
  EXPECT_EQ(moved.marks()[4][10], 'I') << moved.text;
  expectWindowShows(expectedWindow(moved, 1, 640, 400, 0, 0), "window-pointer-text");
}

TEST_F(WindowPointer, TheWheelScrollsTheText) {
  std::string text;
  for (int i = 1; i <= 30; ++i) text += "ligne " + std::to_string(i) + "{Enter}";
  text += "{Esc}";
  startWith(text);
  if (IsSkipped() || HasFatalFailure()) return;
  click(40, 10, 5);
  HeadlessScreen down = runHeadless(text + "{wheel:40,10,-1}");
  EXPECT_NE(down.rows()[2].find("ligne 4 "), std::string::npos) << down.text;
  expectWindowShows(expectedWindow(down, 1, 640, 400, 0, 0), "window-pointer-wheel-down");
  click(40, 10, 4);
  expectWindowShows(expectedWindow(runHeadless(text + "{wheel:40,10,-1}{wheel:40,10,1}"), 1, 640, 400, 0, 0),
                    "window-pointer-wheel-up");
}

TEST_F(WindowPointer, OffLeavesClicksOut) {
  work_.write("keys", "Bonjour");
  auto editeur = start({"--aspect=square", "--scale=1", "--pointer=off", "--keys=" + (work_.path() / "keys").string()});
  ASSERT_TRUE(window_);
  click(3, 22);
  click(5, 2);
  x_->focus(*window_);
  xdotool({"key", "--window", std::to_string(*window_), "x"});
  expectWindowShows(expectedWindow(runHeadless("Bonjourx"), 1, 640, 400, 0, 0), "window-pointer-off");
}

}  // namespace
