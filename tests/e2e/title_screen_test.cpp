// The title screen as the real window shows it: size, caption, the status bar's outline,
// the displays' rings and the title picture's black bands.
#include <gtest/gtest.h>

#include "game/credits.h"
#include "harness/game_fixture.h"
#include "harness/playfield.h"

namespace e2e {
namespace {

namespace pf = playfield;

// Every pixel of r is c; otherwise the first that is not, for the message.
::testing::AssertionResult AllOf(const Image& shot, const Rect& r, Rgb c) {
  for (int y = r.y; y < r.Bottom(); ++y)
    for (int x = r.x; x < r.Right(); ++x)
      if (shot.At(x, y) != c) {
        return ::testing::AssertionFailure() << "at " << x << "," << y << " of " << r << ": " << shot.At(x, y)
                                             << " instead of " << c;
      }
  return ::testing::AssertionSuccess();
}

// The four one-pixel sides of r, each without its corners.
std::vector<Rect> Sides(const Rect& r) {
  return {{r.x + 1, r.y, r.w - 2, 1}, {r.x + 1, r.Bottom() - 1, r.w - 2, 1},
          {r.x, r.y + 1, 1, r.h - 2}, {r.Right() - 1, r.y + 1, 1, r.h - 2}};
}

class TitleScreen : public GameFixture {};

TEST_F(TitleScreen, WindowHasThePlayfieldsSizeAndTheCaption) {
  RunningGame& game = Launch();
  EXPECT_EQ(x_.ClientWidth(game.Window()), pf::kWidth);
  EXPECT_EQ(x_.ClientHeight(game.Window()), pf::kHeight);
  EXPECT_EQ(x_.Title(game.Window()), std::string("Kavix  ") + kCreditLine);
}

TEST_F(TitleScreen, StatusBarDisplaysAndTitleBandsShowTheirColours) {
  RunningGame& game = Launch();
  const Image shot = game.Shot();
  ASSERT_EQ(shot.Width(), pf::kWidth);

  // The outline's straight runs (its corners are rounded); the Start button's picture
  // lies over the top and bottom runs at the right.
  const int inner_left = pf::kOutlineLeft + 6, inner_right = pf::kStartButton.x - 1;
  const int inner_top = pf::kOutlineTop + 6, inner_bottom = pf::kOutlineBottom - 6;
  EXPECT_TRUE(AllOf(shot, {inner_left, pf::kOutlineTop, inner_right - inner_left + 1, 1}, kSilver));
  EXPECT_TRUE(AllOf(shot, {inner_left, pf::kOutlineBottom, inner_right - inner_left + 1, 1}, kSilver));
  EXPECT_TRUE(AllOf(shot, {pf::kOutlineLeft, inner_top, 1, inner_bottom - inner_top + 1}, kSilver));
  EXPECT_TRUE(AllOf(shot, {pf::kOutlineRight, inner_top, 1, inner_bottom - inner_top + 1}, kSilver));
  // Inside the outline the bar is black between its displays and the Start button.
  EXPECT_TRUE(AllOf(shot, {230, 466, 80, 30}, kBlack));

  for (const Rect& display : {pf::kHitsDisplay, pf::kTimeDisplay}) {
    SCOPED_TRACE(::testing::Message() << "display at " << display);
    for (const Rect& side : Sides(display)) EXPECT_TRUE(AllOf(shot, side, pf::kEditOuterRing));
    for (const Rect& side : Sides(pf::Inset(display, 1))) EXPECT_TRUE(AllOf(shot, side, pf::kEditInnerRing));
  }

  // The picture covers its 580x450 and leaves the playfield's black beside and below it.
  EXPECT_TRUE(AllOf(shot, pf::kTitleRightBand, kBlack));
  EXPECT_TRUE(AllOf(shot, pf::kTitleBottomBand, kBlack));
  EXPECT_GT(shot.CountNonBlack(pf::kTitlePicture), pf::kTitlePicture.w * pf::kTitlePicture.h / 4);
  // The picture's last column and row are its own, not the band's.
  EXPECT_GT(shot.CountNonBlack({579, 0, 1, 450}) + shot.CountNonBlack({0, 449, 580, 1}), 0);
}

}  // namespace
}  // namespace e2e
