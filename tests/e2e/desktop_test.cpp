// What the desktop sees of the game besides its picture: the Start button's tooltip as a
// window of its own.
#include <gtest/gtest.h>

#include "harness/game_fixture.h"
#include "harness/playfield.h"
#include "harness/wait.h"

namespace e2e {
namespace {

namespace pf = playfield;

constexpr Rgb kTooltipFill{255, 255, 225};

class Desktop : public GameFixture {};

TEST_F(Desktop, StartsTooltipIsItsOwnWindowBelowThePointerAndGoesAway) {
  RunningGame& game = Launch();
  const Rect frame = x_.ScreenRect(game.Window());
  x_.MoveTo(game.Window(), pf::kStartX, pf::kStartY);
  XWindow tip = 0;
  ASSERT_TRUE(WaitUntil([&] { return (tip = x_.TooltipOf(game.Pid())) != 0; }, seconds(5)))
      << "no tooltip window after resting on Start";
  const Rect at = x_.ScreenRect(tip);
  // Below the pointer and from its column rightwards, reaching past the game's window
  // rather than covering the Start button's picture.
  EXPECT_EQ(at.x, frame.x + pf::kStartX);
  EXPECT_GT(at.y, frame.y + pf::kStartY + 16);
  EXPECT_GT(at.Bottom(), frame.Bottom());
  EXPECT_GT(at.w, 20);
  const Image shot = x_.Capture(tip);
  ASSERT_EQ(shot.Width(), at.w);
  EXPECT_EQ(shot.At(1, 1), kTooltipFill);
  EXPECT_EQ(shot.At(0, 0), kBlack);
  int text = 0;  // the word's dark pixels inside the fill
  for (int y = 2; y < at.h - 2; ++y)
    for (int x = 2; x < at.w - 2; ++x) text += shot.At(x, y) != kTooltipFill;
  EXPECT_GT(text, 20) << "the tooltip shows its text";

  // It goes when the pointer leaves the button.
  x_.MoveTo(game.Window(), 300, 300);
  EXPECT_TRUE(WaitUntil([&] { return x_.TooltipOf(game.Pid()) == 0; }, seconds(5)));
}

}  // namespace
}  // namespace e2e
