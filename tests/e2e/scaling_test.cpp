// The window blown up by a whole factor: the factor from Xft.dpi, GDK_SCALE and
// KAVIX_SCALE, capped by the screen; every pixel a crisp square of the factor-1 picture;
// clicks on any pixel of a square reaching what the square shows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "assets/pictures.h"
#include "harness/cursor_shot.h"
#include "harness/display_watch.h"
#include "harness/game.h"
#include "harness/hunter.h"
#include "harness/playfield.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"
#include "harness/x_client.h"
#include "harness/xvfb.h"

namespace e2e {
namespace {

namespace pf = playfield;

// The first pixel where two pictures differ, for the message.
::testing::AssertionResult SamePicture(const Image& got, const Image& want) {
  if (got.Width() != want.Width() || got.Height() != want.Height()) {
    return ::testing::AssertionFailure() << got.Width() << "x" << got.Height() << " instead of " << want.Width()
                                         << "x" << want.Height();
  }
  int differing = 0;
  Rect first;
  for (int y = 0; y < got.Height(); ++y)
    for (int x = 0; x < got.Width(); ++x)
      if (got.At(x, y) != want.At(x, y) && differing++ == 0) first = {x, y, 1, 1};
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ, the first at " << first.x << "," << first.y
                                       << ": " << got.At(first.x, first.y) << " instead of "
                                       << want.At(first.x, first.y);
}

// A private X server with a screen of its own size, and the desktop's font resolution as
// xrdb would leave it on the root window.
class ScaledDesktop : public ::testing::Test {
 protected:
  void Start(const std::string& screen, const std::string& resources = "") {
    game_.reset();
    x_.reset();
    xvfb_ = std::make_unique<PrivateXvfb>(screen);
    x_ = std::make_unique<XClient>(xvfb_->Display());
    if (!resources.empty()) x_->SetResources(resources);
  }

  RunningGame& Launch(int expected_scale, std::map<std::string, std::string> env = {}) {
    game_.reset();
    GameSetup setup;
    setup.audio_file = temp_ / "audio.raw";
    setup.log_file = temp_ / "game.log";
    setup.env = std::move(env);
    setup.scale = expected_scale;
    game_ = std::make_unique<RunningGame>(xvfb_->Display(), *x_, setup);
    return *game_;
  }

  void TearDown() override {
    if (game_ != nullptr && HasFailure()) std::cout << "The game's output:\n" << game_->Log() << "\n";
    game_.reset();
  }

  TempDir temp_;
  std::unique_ptr<PrivateXvfb> xvfb_;
  std::unique_ptr<XClient> x_;
  std::unique_ptr<RunningGame> game_;
};

TEST_F(ScaledDesktop, TheFactorComesFromTheDesktopOrTheUserAndFitsTheScreen) {
  const struct {
    int width, height;  // the screen's
    const char* resources;
    std::map<std::string, std::string> env;
    int scale;
  } cases[] = {
      {2400, 1800, "", {}, 1},
      {2400, 1800, "Xft.dpi:\t192\n", {}, 2},
      {2400, 1800, "Xft.antialias:\t1\nXft.dpi:\t288\n", {}, 3},
      {2400, 1800, "Xft.dpi:\t120\n", {}, 1},  // 1.25 steps round to 1
      {2400, 1800, "", {{"GDK_SCALE", "2"}}, 2},
      {2400, 1800, "Xft.dpi:\t192\n", {{"KAVIX_SCALE", "1"}}, 1},
      {2400, 1800, "", {{"KAVIX_SCALE", "3"}}, 3},
      {2400, 1800, "", {{"KAVIX_SCALE", "lots"}}, 1},
      // Too small a screen for the factor asked: the largest that fits.
      {1600, 1200, "", {{"KAVIX_SCALE", "3"}}, 2},
      {1280, 1024, "Xft.dpi:\t192\n", {}, 1},
  };
  for (const auto& c : cases) {
    const std::string screen = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(::testing::Message() << screen << " [" << c.resources << "] scale " << c.scale);
    Start(screen, c.resources);
    RunningGame& game = Launch(c.scale, c.env);
    EXPECT_EQ(x_->ClientWidth(game.Window()), pf::kWidth * c.scale);
    EXPECT_EQ(x_->ClientHeight(game.Window()), pf::kHeight * c.scale);
    // The designed place, scaled, where that leaves the window on the screen (with no
    // window manager the client stands there); else moved in just far enough.
    const Rect place = x_->ScreenRect(game.Window());
    EXPECT_LE(place.Right(), c.width);
    EXPECT_LE(place.Bottom(), c.height);
    if (371 * c.scale + place.w + 100 <= c.width) {
      EXPECT_EQ(place.x, 371 * c.scale);
    }
    if (117 * c.scale + place.h + 100 <= c.height) {
      EXPECT_EQ(place.y, 117 * c.scale);
    }
  }
}

TEST_F(ScaledDesktop, TitleAtFactorTwoIsTheFactorOneTitleWithEveryPixelASquare) {
  Start("2400x1800");
  const Image small = Launch(1, {{"KAVIX_SCALE", "1"}}).Shot();
  ASSERT_EQ(small.Width(), pf::kWidth);
  const Image want = BlowUp(small, 2);

  RunningGame& game = Launch(2, {{"KAVIX_SCALE", "2"}});
  Image big;
  // The caret blinks in the hits display: the two pictures meet in the same phase.
  const bool same = WaitUntil(
      [&] {
        big = game.Shot();
        return static_cast<bool>(SamePicture(big, want));
      },
      seconds(5));
  EXPECT_TRUE(same) << SamePicture(big, want);
}

TEST_F(ScaledDesktop, ClicksOnTheFarPixelOfASquareHitWhatTheSquareShows) {
  Start("2400x1800");
  RunningGame& game = Launch(2, {{"KAVIX_SCALE", "2"}});  // its start already met the credit strip
  game.Click(pf::kStartX, pf::kStartY);
  ASSERT_TRUE(WaitUntil([&] { return game.DesignShot().CountNonBlack(pf::kTitlePicture) < 50000; }, seconds(10)))
      << "Start did not start";
  // The game's own count, read off the hits display: a hit it shows later than the
  // hunter waits for still counts.
  DisplayWatch hits(pf::kHitsDisplay);
  Hunter hunter(*x_, game, [&](const Image& shot, Clock::time_point at) { hits.Observe(shot, at); });
  // Tries until the game is nearly over (it lasts fifty seconds), not a number of times:
  // on a loaded machine more clicks come too late for their face.
  const Clock::time_point give_up = Clock::now() + seconds(40);
  while (hits.ChangeCount() < 3 && Clock::now() < give_up) {
    if (!hunter.TryOne()) std::this_thread::sleep_for(milliseconds(50));
  }
  EXPECT_GE(hits.ChangeCount(), 3) << "hits counted from clicks at factor 2";
}

TEST_F(ScaledDesktop, OurHandIsBlownUpWithTheWindow) {
  const std::optional<tk::CursorImage> hand = assets::LoadCursorResource("ASS");
  ASSERT_TRUE(hand);
  const CursorShot want = BlowUp(AsShown(*hand), 2);
  Start("2400x1800");
  CopyGameInto(temp_.Path(), /*with_sounds=*/false);
  WriteFile(temp_ / "im.res", "");
  GameSetup setup;
  setup.folder = temp_.Path();
  setup.audio_file = temp_ / "audio.raw";
  setup.log_file = temp_ / "game.log";
  setup.env = {{"KAVIX_SCALE", "2"}};
  setup.scale = 2;
  game_ = std::make_unique<RunningGame>(xvfb_->Display(), *x_, setup);
  game_->MoveTo(300, 100);
  CursorShot shot;
  EXPECT_TRUE(WaitUntil([&] { return (shot = x_->Cursor()) == want; }, seconds(5)))
      << "a " << shot.width << "x" << shot.height << " cursor with hot spot " << shot.hot_x << "," << shot.hot_y;
}

}  // namespace
}  // namespace e2e
