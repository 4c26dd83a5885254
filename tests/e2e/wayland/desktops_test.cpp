// The game on the Wayland desktops players have, each nested on a private Xvfb: KWin,
// mutter (at scale 1 and 2) and weston. On each it shows the X11 title pixel for pixel,
// Start starts, and it ends with status 0 every time, ten times each sent SIGTERM, sent
// SIGINT (a terminal's Ctrl+C) and closed by the compositor, one run after the other.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>

#include "harness/game.h"
#include "harness/playfield.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"
#include "harness/x_client.h"
#include "harness/xvfb.h"
#include "wayland/desktop_compositor.h"

namespace e2e {
namespace {

namespace pf = playfield;

constexpr int kRunsEachWay = 10;

// The title as the game shows it on X11, taken once for the whole suite.
const Image& X11Title() {
  static const Image title = [] {
    TempDir temp;
    PrivateXvfb xvfb;
    XClient x(xvfb.Display());
    GameSetup setup;
    setup.audio_file = temp / "audio.raw";
    setup.log_file = temp / "game.log";
    RunningGame game(xvfb.Display(), x, setup);
    return game.Shot();
  }();
  return title;
}

Image Crop(const Image& image, const Rect& r) {
  Image part(r.w, r.h);
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) part.Set(x, y, image.At(r.x + x, r.y + y));
  return part;
}

int Differing(const Image& a, const Image& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  int n = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

struct Desktop {
  const char* name;
  Compositor compositor;
  int scale;
};

void PrintTo(const Desktop& d, std::ostream* out) { *out << d.name; }

class OnPlayersDesktop : public ::testing::TestWithParam<Desktop> {
 protected:
  // Starts the game and waits for its title; the client area's place on the output, or
  // none where the title never showed.
  std::optional<Rect> StartGame(DesktopCompositor& desktop, const Image& title) {
    SpawnOptions options;
    options.argv = {std::string(KAVIX_BINARY_DIR) + "/kavix"};
    options.env = desktop.ClientEnv();
    options.env["SDL_AUDIODRIVER"] = "dummy";
    options.env["KAVIX_SCALE"] = "";
    options.env["GDK_SCALE"] = "";
    options.unset = {"DISPLAY", "SDL_VIDEODRIVER"};
    options.output_file = log_file_.string();
    game_ = std::make_unique<ChildProcess>(options);
    Rect area{-1, 0, 0, 0};
    const Rect picture = Scaled(pf::kTitlePicture, desktop.Scale());
    WaitUntil([&] { return (area = desktop.Find(Crop(title, picture))).x >= 0 || !game_->Running(); }, seconds(20),
              milliseconds(100));
    if (area.x < 0) return std::nullopt;
    return Rect{area.x - picture.x, area.y - picture.y, title.Width(), title.Height()};
  }

  static Rect Scaled(const Rect& r, int scale) { return {r.x * scale, r.y * scale, r.w * scale, r.h * scale}; }

  // Clicks Start until the title goes (the first clicks may come before the game reads
  // the pointer); true once it has.
  bool StartRound(DesktopCompositor& desktop, const Rect& area) {
    const int s = desktop.Scale();
    const Rect picture = Scaled(pf::kTitlePicture, s);
    return WaitUntil(
        [&] {
          desktop.Click(area.x + pf::kStartX * s, area.y + pf::kStartY * s);
          return WaitUntil(
              [&] {
                const Image shot = desktop.Screen();
                return Crop(shot, {area.x + picture.x, area.y + picture.y, picture.w, picture.h}).CountNonBlack({0, 0, picture.w, picture.h}) <
                       50000 * s * s;
              },
              seconds(2));
        },
        seconds(15), milliseconds(0));
  }

  void TearDown() override {
    if (HasFailure()) std::cout << "The game's last output:\n" << ReadFile(log_file_) << "\n";
  }

  TempDir temp_;
  std::filesystem::path log_file_ = temp_ / "game.log";
  std::unique_ptr<ChildProcess> game_;
};

// The ways a game is ended, taken in turns.
enum class End { kSigterm, kSigint, kClose };
constexpr struct {
  End end;
  const char* name;
} kEnds[] = {{End::kSigterm, "SIGTERM"}, {End::kSigint, "SIGINT"}, {End::kClose, "closed"}};
constexpr int kEndKinds = sizeof kEnds / sizeof kEnds[0];

TEST_P(OnPlayersDesktop, ShowsTheTitleStartsAndEndsWithZeroOnSigtermSigintAndCloseEveryTime) {
  const Desktop& d = GetParam();
  const Image title = d.scale == 1 ? X11Title() : BlowUp(X11Title(), d.scale);
  ASSERT_EQ(title.Width(), pf::kWidth * d.scale);
  // Room for the window and the title bar libdecor gives it, in the output's units.
  DesktopCompositor desktop(d.compositor, 1280 * d.scale, 1024 * d.scale, d.scale);

  std::ostringstream ends;
  int good = 0;
  for (int run = 0; run < kEndKinds * kRunsEachWay; ++run) {
    const auto& end = kEnds[run % kEndKinds];
    SCOPED_TRACE(std::string("run ") + std::to_string(run + 1) + ", " + end.name);
    desktop.PointerAway();
    const std::optional<Rect> shown = StartGame(desktop, title);
    ASSERT_TRUE(shown) << "the title did not show on " << d.name << "; its log:\n" << desktop.Log();
    const Rect area = *shown;
    if (run == 0) {
      // The caret blinks: the whole window equals the X11 one in the same phase.
      int differing = -1;
      EXPECT_TRUE(WaitUntil(
          [&] { return (differing = Differing(Crop(desktop.Screen(), area), title)) == 0; }, seconds(5), milliseconds(50)))
          << differing << " pixels differ from the title on X11";
    }
    ASSERT_TRUE(StartRound(desktop, area)) << "Start did not start";
    desktop.PointerAway();
    switch (end.end) {
      case End::kSigterm: kill(game_->Pid(), SIGTERM); break;
      case End::kSigint: kill(game_->Pid(), SIGINT); break;
      case End::kClose:
        ASSERT_TRUE(desktop.Close(area)) << "the compositor could not be asked to close the window";
        break;
    }
    int status = -1;
    const bool ended = game_->WaitForEnd(seconds(10), &status);
    ends << " " << end.name << ":"
         << (!ended ? std::string("running") : WIFEXITED(status) ? std::to_string(WEXITSTATUS(status))
                                                                : "signal " + std::to_string(WTERMSIG(status)));
    good += ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    game_.reset();
  }
  EXPECT_EQ(good, kEndKinds * kRunsEachWay) << "ends on " << d.name << ":" << ends.str();
}

INSTANTIATE_TEST_SUITE_P(Desktops, OnPlayersDesktop,
                         ::testing::Values(Desktop{"KWin", Compositor::kKWin, 1},
                                           Desktop{"mutter", Compositor::kMutter, 1},
                                           Desktop{"mutterAtScale2", Compositor::kMutter, 2},
                                           Desktop{"weston", Compositor::kWeston, 1}),
                         [](const ::testing::TestParamInfo<Desktop>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
