// The Windows game under wine, on a private X server with a window manager, driven with
// real input: its window, the title screen, Start and the countdown, a hit on a face
// seen on a screenshot, and the close that ends it with status 0; our hand pointer with
// the marker file beside the executable; at factor 1, and blown up to factor 2 by
// KAVIX_SCALE on a screen with room for it; one program on the taskbar, named with the
// application title, that minimises, comes back from there and through Alt+Tab, and
// closes from there.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/pictures.h"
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
#include "tests/e2e_windows/wine.h"

namespace e2e {
namespace {

namespace pf = playfield;

// Our hand as the X server shows the cursor wine makes of it, each pixel a square of
// the factor: black, white, or clear.
CursorShot OurHand(int scale) {
  const std::optional<tk::CursorImage> c = assets::LoadCursorResource("ASS");
  CursorShot shot;
  if (!c) return shot;
  shot.width = c->width * scale, shot.height = c->height * scale;
  shot.hot_x = c->hot_x * scale, shot.hot_y = c->hot_y * scale;
  const int row_bytes = c->width / 8;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const int byte = y / scale * row_bytes + x / scale / 8, bit = 0x80 >> (x / scale % 8);
      const bool data = c->data[byte] & bit, mask = c->mask[byte] & bit;
      shot.argb.push_back(!mask ? 0u : data ? 0xff000000u : 0xffffffffu);
    }
  return shot;
}

bool HasState(XClient& x, XWindow w, const std::string& state) {
  const std::vector<std::string> states = x.States(w);
  return std::find(states.begin(), states.end(), state) != states.end();
}

// What a taskbar shows a button for: the managed windows that do not ask to be skipped.
std::vector<XWindow> TaskbarWindows(XClient& x) {
  std::vector<XWindow> shown;
  for (XWindow w : x.ClientList())
    if (!HasState(x, w, "_NET_WM_STATE_SKIP_TASKBAR")) shown.push_back(w);
  return shown;
}

class WineGame : public ::testing::TestWithParam<int> {
 protected:
  int Scale() const { return GetParam(); }
  void TearDown() override { EndWineServer(); }
  void SetUp() override {
    EndWineServer();
    ASSERT_FALSE(WindowsBuild().empty()) << "KAVIX_WINDOWS_BUILD names no folder";
    ASSERT_TRUE(std::filesystem::exists(WindowsBuild() / "kavix.exe")) << WindowsBuild();
    // Without a window manager wine waits two seconds in every DestroyWindow.
    SpawnOptions wm;
    wm.argv = {"openbox", "--sm-disable"};
    wm.env = {{"DISPLAY", xvfb_.Display()}};
    wm.output_file = (temp_ / "openbox.log").string();
    window_manager_ = ChildProcess(wm);
  }

  GameSetup WineSetup() {
    GameSetup setup;
    setup.folder = WindowsBuild();
    setup.executable = "kavix.exe";
    setup.launcher = {"wine"};
    setup.work_dir = temp_.Path();  // the sounds are found beside the executable, not here
    setup.log_file = temp_ / "game.log";
    setup.scale = Scale();
    setup.env = {{"KAVIX_SCALE", std::to_string(Scale())}};
    return setup;
  }

  PrivateXvfb xvfb_{Scale() == 1 ? "1280x1024" : "2560x2048"};
  XClient x_{xvfb_.Display()};
  TempDir temp_;
  ChildProcess window_manager_;
};

TEST_P(WineGame, OpensStartsCountsAHitAndClosesWithStatusZero) {
  RunningGame game(xvfb_.Display(), x_, WineSetup());

  EXPECT_EQ(x_.ClientWidth(game.Window()), pf::kWidth * Scale());
  EXPECT_EQ(x_.ClientHeight(game.Window()), pf::kHeight * Scale());
  EXPECT_EQ(x_.Title(game.Window()), std::string("Kavix  ") + kCreditLine);
  ASSERT_TRUE(DisplayEmpty(game.DesignShot(), pf::kTimeDisplay));

  DisplayWatch time(pf::kTimeDisplay);
  DisplayWatch hits(pf::kHitsDisplay);
  Hunter hunter(x_, game, [&](const Image& shot, Clock::time_point at) {
    time.Observe(shot, at);
    hits.Observe(shot, at);
  });
  game.Click(pf::kStartX, pf::kStartY);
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

TEST_P(WineGame, StandsOnTheTaskbarAsOneProgramThatMinimisesComesBackAndClosesFromThere) {
  RunningGame game(xvfb_.Display(), x_, WineSetup());
  std::vector<XWindow> buttons;
  WaitUntil([&] { return !(buttons = TaskbarWindows(x_)).empty(); }, seconds(5));
  ASSERT_EQ(buttons.size(), 1u) << "windows on the taskbar";
  const XWindow button = buttons.front();
  EXPECT_EQ(x_.Title(button), kApplicationTitle);
  EXPECT_NE(button, game.Window());
  EXPECT_EQ(x_.TransientFor(game.Window()), button) << "the caption window is not the taskbar window's";
  EXPECT_EQ(x_.Title(game.Window()), std::string("Kavix  ") + kCreditLine);
  const Rect place = x_.ScreenRect(game.Window());

  // The minimise button on the game's frame: the program goes down as one.
  x_.Iconify(game.Window());
  EXPECT_TRUE(WaitUntil(
      [&] { return !x_.Shows(game.Window()) && HasState(x_, button, "_NET_WM_STATE_HIDDEN"); }, seconds(10)))
      << "the game's window " << (x_.Shows(game.Window()) ? "still shows" : "went")
      << "; the taskbar window is " << (HasState(x_, button, "_NET_WM_STATE_HIDDEN") ? "" : "not ") << "minimised";

  // A click on the taskbar's button: the game comes back where it was, whole.
  x_.Activate(button);
  EXPECT_TRUE(WaitUntil(
      [&] { return x_.Shows(game.Window()) && !HasState(x_, button, "_NET_WM_STATE_HIDDEN"); }, seconds(10)))
      << "the game did not come back from the taskbar";
  const Rect back = x_.ScreenRect(game.Window());
  EXPECT_TRUE(back.x == place.x && back.y == place.y && back.w == place.w && back.h == place.h)
      << "from " << place << " to " << back;
  EXPECT_TRUE(WaitUntil([&] { return game.DesignShot().CountNonBlack(pf::kTitlePicture) > 10000; }, seconds(10)))
      << "the title picture is not drawn again";
  EXPECT_EQ(TaskbarWindows(x_).size(), 1u);

  // Minimised again, Alt+Tab brings it back too.
  x_.Iconify(game.Window());
  ASSERT_TRUE(WaitUntil([&] { return !x_.Shows(game.Window()); }, seconds(10)));
  x_.Key("Tab", "Alt_L");
  EXPECT_TRUE(WaitUntil([&] { return x_.Shows(game.Window()); }, seconds(10))) << "Alt+Tab did not bring the game back";

  // The taskbar's close ends the program as the caption's does.
  x_.RequestClose(button);
  int status = 0;
  ASSERT_TRUE(game.WaitForEnd(seconds(15), &status)) << "the game did not end on the taskbar's close:\n" << game.Log();
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A copy of the game in a folder of its own with the marker file beside it, started from
// elsewhere: our hand over the playfield and over the Start button alike.
TEST_P(WineGame, TheMarkerFileBesideTheExecutableGivesOurHandEverywhere) {
  const std::filesystem::path folder = temp_ / "game";
  std::filesystem::create_directory(folder);
  std::filesystem::copy_file(WindowsBuild() / "kavix.exe", folder / "kavix.exe");
  WriteFile(folder / "im.res", "");
  GameSetup setup = WineSetup();
  setup.folder = folder;
  RunningGame game(xvfb_.Display(), x_, setup);
  const CursorShot expected = OurHand(Scale());
  ASSERT_EQ(expected.width, 32 * Scale());
  for (const auto& [x, y] : {std::pair{300, 100}, std::pair{pf::kStartX, pf::kStartY}, std::pair{300, 200}}) {
    game.MoveTo(x, y);
    CursorShot shot;
    WaitUntil([&] { return (shot = x_.Cursor()) == expected; }, seconds(5));
    EXPECT_TRUE(shot == expected) << "at " << x << "," << y << ": a " << shot.width << "x" << shot.height
                                  << " cursor with hot spot " << shot.hot_x << "," << shot.hot_y;
  }
}

INSTANTIATE_TEST_SUITE_P(Factors, WineGame, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "Scale" + std::to_string(info.param); });

}  // namespace
}  // namespace e2e
