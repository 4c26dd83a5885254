// The game on the Wayland desktops players have, each nested on a private Xvfb: KWin,
// mutter (at scale 1 and 2) and weston. On each it shows the X11 title pixel for pixel,
// Start starts, and it ends with status 0 every time, ten times each sent SIGTERM, sent
// SIGINT (a terminal's Ctrl+C) and closed by the compositor, one run after the other.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "harness/playfield.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"
#include "wayland/desktop_compositor.h"
#include "wayland/desktop_game.h"
#include "wayland/title_pictures.h"

namespace e2e {
namespace {

namespace pf = playfield;

constexpr int kRunsEachWay = 10;

struct Desktop {
  const char* name;
  Compositor compositor;
  int scale;
};

void PrintTo(const Desktop& d, std::ostream* out) { *out << d.name; }

class OnPlayersDesktop : public ::testing::TestWithParam<Desktop> {
 protected:
  void TearDown() override {
    if (HasFailure()) std::cout << "The game's last output:\n" << ReadFile(log_file_) << "\n";
  }

  TempDir temp_;
  std::filesystem::path log_file_ = temp_ / "game.log";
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
    DesktopGame game(desktop, title, log_file_.string());
    ASSERT_TRUE(game.Area()) << "the title did not show on " << d.name << "; its log:\n" << desktop.Log();
    const Rect area = *game.Area();
    if (run == 0) {
      // The caret blinks: the whole window equals the X11 one in the same phase.
      int differing = -1;
      EXPECT_TRUE(WaitUntil(
          [&] { return (differing = Differing(Crop(desktop.Screen(), area), title)) == 0; }, seconds(5), milliseconds(50)))
          << differing << " pixels differ from the title on X11";
    }
    ASSERT_TRUE(game.ClickStart()) << "Start did not start";
    desktop.PointerAway();
    switch (end.end) {
      case End::kSigterm: kill(game.Pid(), SIGTERM); break;
      case End::kSigint: kill(game.Pid(), SIGINT); break;
      case End::kClose:
        ASSERT_TRUE(desktop.Close(area)) << "the compositor could not be asked to close the window";
        break;
    }
    int status = -1;
    const bool ended = game.WaitForEnd(seconds(10), &status);
    ends << " " << end.name << ":"
         << (!ended ? std::string("running") : WIFEXITED(status) ? std::to_string(WEXITSTATUS(status))
                                                                : "signal " + std::to_string(WTERMSIG(status)));
    good += ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
