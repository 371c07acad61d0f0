// Drives editeur in a window on a private X server (Xvfb): the window's
// pixels against the headless screen of the same keys, keys typed through
// the X keyboard, letter-boxing, the title, closing, stop signals, and the
// CPU a program waiting for a key uses. Skipped where Xvfb is missing.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "app/edition.h"
#include "app/settings.h"
#include "editeur_runs.h"
#include "processes.h"
#include "x_session.h"

namespace {

using std::chrono::seconds;

const char* kScript = "Bonjour été à l'île{Enter}ça «va» où{Up}{Right}{Right}{F5}{Bksp}{Down}{C-Left}Ö{Alt-130}";

// What the window must show: the headless picture scaled `scale` times,
// each pixel row twice, at (left, top) of a black output.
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
    x_ = std::make_unique<XSession>(1600, 1000);
    ASSERT_TRUE(x_->started()) << "Xvfb did not start";
  }

  // Starts editeur in a window with these options added.
  std::unique_ptr<ChildProcess> start(const std::vector<std::string>& options) {
    std::vector<std::string> args = editeurArguments(work_);
    args.push_back("--front=sdl");
    args.insert(args.end(), options.begin(), options.end());
    auto child = std::make_unique<ChildProcess>(
        args, std::vector<std::string>{"DISPLAY=" + x_->name(), "SDL_AUDIODRIVER=dummy"},
        (work_.path() / "output.txt").string());
    eventually([&] { return (window_ = x_->findWindow("editeur")) || child->wait(std::chrono::milliseconds(0)); },
               seconds(20));
    EXPECT_TRUE(window_) << "no window appeared; the program said: " << work_.read("output.txt");
    return child;
  }

  // Waits until the window shows `expected`; on a mismatch writes what it
  // showed as a PNG beside the tests for a look.
  void expectWindowShows(const WindowImage& expected, const std::string& name) {
    WindowImage shown;
    bool same = eventually([&] { return differences(shown = x_->capture(*window_), expected) == 0; }, seconds(15));
    if (!same) writeImage(shown, name + "-ACTUAL.png");
    EXPECT_TRUE(same) << differences(shown, expected) << " pixels differ (window " << shown.width << "x"
                      << shown.height << ", see " << name << "-ACTUAL.png)";
  }

  void xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    int status = -1;
    capture(argv, &status, {"DISPLAY=" + x_->name()});
    EXPECT_EQ(status, 0) << "xdotool " << args[0];
  }

  TempFolder work_;
  std::unique_ptr<XSession> x_;
  std::optional<unsigned long> window_;
};

class WindowScale : public Window, public testing::WithParamInterface<int> {};

TEST_P(WindowScale, ShowsTheHeadlessScreenScaled) {
  int scale = GetParam();
  work_.write("keys", kScript);
  auto editeur = start({"--scale=" + std::to_string(scale), "--keys=" + (work_.path() / "keys").string()});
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

const std::vector<std::string> kEditing = {"key", "--delay", "30", "Up", "Right", "Right", "Right",
                                           "BackSpace", "F5", "Down", "Right", "ctrl+Left"};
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
  auto editeur = start({"--scale=1"});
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

TEST_F(Window, TitleNamesTheProgramAndTheDocument) {
  work_.write("REGLAGE.VAR", settingsNaming("LETTRE"));
  auto editeur = start({});
  ASSERT_TRUE(window_);
  std::string title;
  EXPECT_TRUE(eventually([&] { return (title = x_->title(*window_)) == "editeur - LETTRE"; }, seconds(10)))
      << title;
}

TEST_F(Window, ResizedWindowKeepsTheScreenWholeAndCentred) {
  auto editeur = start({"--scale=1"});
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
    auto editeur = start({"--scale=1", "--screen=" + (work_.path() / "screen.txt").string()});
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
  auto editeur = start({"--scale=1"});
  ASSERT_TRUE(window_);
  expectWindowShows(expectedWindow(runHeadless(""), 1, 640, 400, 0, 0), "window-idle");
  // Past the start-up beep, whose audio device closes after two quiet seconds.
  std::this_thread::sleep_for(seconds(3));
  long before = cpuTicks(editeur->pid());
  std::this_thread::sleep_for(seconds(2));
  EXPECT_LE(cpuTicks(editeur->pid()) - before, 1) << "clock ticks used in 2 s of waiting";
}

}  // namespace
