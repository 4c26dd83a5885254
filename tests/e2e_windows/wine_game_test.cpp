// The Windows game under wine, on a private X server with a window manager, driven with
// real input: its window, the title screen, Start and the countdown, a hit on a face
// seen on a screenshot, and the close that ends it with status 0.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/credits.h"
#include "harness/display_watch.h"
#include "harness/game.h"
#include "harness/hunter.h"
#include "harness/playfield.h"
#include "harness/reading.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"
#include "harness/x_client.h"
#include "harness/xvfb.h"

namespace e2e {
namespace {

namespace pf = playfield;

// The Windows build's folder, with kavix.exe and Sound\ in it; the make step names it.
std::filesystem::path WindowsBuild() {
  const char* folder = std::getenv("KAVIX_WINDOWS_BUILD");
  return folder != nullptr ? std::filesystem::path(folder) : std::filesystem::path();
}

class WineGame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(WindowsBuild().empty()) << "KAVIX_WINDOWS_BUILD names no folder";
    ASSERT_TRUE(std::filesystem::exists(WindowsBuild() / "kavix.exe")) << WindowsBuild();
    // Without a window manager wine waits two seconds in every DestroyWindow.
    SpawnOptions wm;
    wm.argv = {"openbox", "--sm-disable"};
    wm.env = {{"DISPLAY", xvfb_.Display()}};
    wm.output_file = (temp_ / "openbox.log").string();
    window_manager_ = ChildProcess(wm);
  }

  PrivateXvfb xvfb_;
  XClient x_{xvfb_.Display()};
  TempDir temp_;
  ChildProcess window_manager_;
};

TEST_F(WineGame, OpensStartsCountsAHitAndClosesWithStatusZero) {
  GameSetup setup;
  setup.folder = WindowsBuild();
  setup.executable = "kavix.exe";
  setup.launcher = {"wine"};
  setup.work_dir = temp_.Path();  // the sounds are found beside the executable, not here
  setup.log_file = temp_ / "game.log";
  RunningGame game(xvfb_.Display(), x_, setup);

  EXPECT_EQ(x_.ClientWidth(game.Window()), pf::kWidth);
  EXPECT_EQ(x_.ClientHeight(game.Window()), pf::kHeight);
  EXPECT_EQ(x_.Title(game.Window()), std::string("Kavix  ") + kCreditLine);
  ASSERT_TRUE(DisplayEmpty(game.Shot(), pf::kTimeDisplay));

  DisplayWatch time(pf::kTimeDisplay);
  DisplayWatch hits(pf::kHitsDisplay);
  Hunter hunter(x_, game, [&](const Image& shot, Clock::time_point at) {
    time.Observe(shot, at);
    hits.Observe(shot, at);
  });
  x_.Click(game.Window(), pf::kStartX, pf::kStartY);
  ASSERT_TRUE(WaitUntil([&] { return hunter.Look().CountNonBlack(pf::kTitlePicture) < 50000; }, seconds(10)))
      << "the title picture stayed after Start";

  // Hunt until a hit has counted and the countdown has stepped a few times.
  const Clock::time_point started = Clock::now();
  bool hit = false;
  while ((!hit || time.ChangeCount() < 4) && SecondsSince(started) < 30) {
    if (hit) {
      hunter.Look();
      continue;
    }
    const std::optional<HitResult> shot = hunter.TryOne();
    hit = shot && shot->counted;
  }
  EXPECT_TRUE(hit) << "no click on a face counted in 30 seconds";
  EXPECT_FALSE(DisplayEmpty(hunter.Look(), pf::kHitsDisplay));
  EXPECT_GE(time.ChangeCount(), 4) << "the time display did not count down";

  x_.RequestClose(game.Window());
  int status = 0;
  ASSERT_TRUE(game.WaitForEnd(seconds(15), &status)) << "the game did not end on close; its output:\n" << game.Log();
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace e2e
