// What the desktop sees of the game besides its picture: its names as window managers
// old and new read them, its icon in every size, and the Start button's tooltip as a
// window of its own.
#include <gtest/gtest.h>

#include <vector>

#include "game/credits.h"

#include "harness/game_fixture.h"
#include "harness/playfield.h"
#include "harness/wait.h"

namespace e2e {
namespace {

namespace pf = playfield;

constexpr Rgb kTooltipFill{255, 255, 225};

class Desktop : public GameFixture {};

TEST_F(Desktop, NamesReadBackInEveryEncodingAndTheIconComesInEverySize) {
  RunningGame& game = Launch();
  const std::string caption = std::string("Kavix  ") + kCreditLine;
  // The title bar shows the caption; the taskbar and task switcher the program's name.
  EXPECT_EQ(x_.TextProperty(game.Window(), "_NET_WM_NAME"), caption);
  EXPECT_EQ(x_.PropertyType(game.Window(), "_NET_WM_NAME"), "UTF8_STRING");
  EXPECT_EQ(x_.TextProperty(game.Window(), "_NET_WM_ICON_NAME"), kApplicationTitle);
  EXPECT_EQ(x_.PropertyType(game.Window(), "_NET_WM_ICON_NAME"), "UTF8_STRING");
  // The legacy names in the encodings the ICCCM allows them, decoded as an old window
  // manager does: the same text, with no UTF-8 bytes taken for Latin-1 letters.
  for (const char* legacy : {"WM_NAME", "WM_ICON_NAME"}) {
    SCOPED_TRACE(legacy);
    const std::string type = x_.PropertyType(game.Window(), legacy);
    EXPECT_TRUE(type == "STRING" || type == "COMPOUND_TEXT") << type;
  }
  EXPECT_EQ(x_.TextProperty(game.Window(), "WM_NAME"), caption);
  EXPECT_EQ(x_.TextProperty(game.Window(), "WM_ICON_NAME"), kApplicationTitle);
  EXPECT_EQ(x_.IconSizes(game.Window()), (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
}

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
