// Drifting targets: occasional sideways steps by the speed and the wraps at the window's edges.
#include "game_fixture.h"

namespace kavix_test {
namespace {

constexpr int kW = 591;  // the window's outer width: 585 and a 3-pixel frame each side

struct DriftCase {
  int target;
  int left_at_creation;
  int direction;  // +1 right, -1 left, 0 never drifts
};

const DriftCase kDriftCases[] = {
    {1, 24, +1},  {2, 80, +1},  {3, 120, +1}, {4, 152, +1},  {5, 200, +1},  {6, 248, 0},
    {7, 296, 0},  {8, 336, -1}, {9, 376, -1}, {10, 424, -1}, {11, 480, -1}, {12, 528, -1},
};

// Speed is 0 until the speed-up at beat 640, so beat 639 is the last moment at which a drift step
// still adds nothing.
TEST_F(GameTest, NothingDriftsBeforeTheFirstSpeedUp) {
  KavixForm& form = Build();
  EXPECT_EQ(form.Width(), kW);
  form.AdvanceTo(639);
  for (const DriftCase& c : kDriftCases) EXPECT_EQ(Target(c.target).Left(), c.left_at_creation) << c.target;
}

TEST_F(GameTest, DriftStepsBySpeedInItsDirectionAboutOnceInThirteenTicks) {
  KavixForm& form = Build(11);
  form.AdvanceTo(1);
  ClickStart();
  // Set after ClickStart, because Start puts the speed back to 1.
  form.speed = 4;
  Target(2).SetVisible(false);  // hidden targets drift alike
  Target(9).SetVisible(false);
  // Thirteen slots, so that a target's number 1 to 12 is its index.
  std::vector<int> steps(13, 0);
  for (int beat = 0; beat < 600; ++beat) {  // clear of the speed-up at beat 640
    std::vector<int> before;
    for (const DriftCase& c : kDriftCases) before.push_back(Target(c.target).Left());
    form.AdvanceBy(1);
    for (std::size_t i = 0; i < std::size(kDriftCases); ++i) {
      const DriftCase& c = kDriftCases[i];
      const int moved = Target(c.target).Left() - before[i];
      // A wrap would fail this check, but none can come while a target takes fewer than 80 steps:
      // 79 steps of 4 are 316 pixels, which brings target 5 from 200 to 516, short of 591, and
      // target 8 from 336 to 20, still above 0.
      ASSERT_TRUE(moved == 0 || moved == 4 * c.direction) << "target " << c.target << " moved " << moved;
      if (moved != 0) ++steps[c.target];
    }
  }
  for (const DriftCase& c : kDriftCases) {
    SCOPED_TRACE(c.target);
    if (c.direction == 0) {
      EXPECT_EQ(steps[c.target], 0);
      EXPECT_EQ(Target(c.target).Left(), c.left_at_creation);
    } else {
      EXPECT_GT(steps[c.target], 20);  // 600 / 13 is about 46
      EXPECT_LT(steps[c.target], 80);
    }
  }
}

// One drift clock's ticks from a given Left at a given speed, until it first moves.
struct WrapCase {
  const char* name;
  int target;
  int speed;
  int left;
  int left_after;  // after the first move; left itself when it must never move
};

const WrapCase kWrapCases[] = {
    {"RightAtWidthWrapsWithoutAStep", 1, 0, kW, -30},
    {"RightBeyondWidthWraps", 3, 0, kW + 50, -30},
    {"RightOutOfViewNotYetWrapped", 5, 0, kW - 1, kW - 1},
    {"RightJustPastThePlayfield", 4, 0, 585, 585},
    {"RightStepOntoWidthWraps", 2, 1, kW - 1, -30},
    {"RightStepPastWidthWraps", 5, 6, kW - 2, -30},
    {"RightStepStaysInside", 1, 3, 500, 503},
    {"LeftAtZeroWrapsWhileInView", 8, 0, 0, kW},
    {"LeftBelowZeroWraps", 12, 0, -7, kW},
    {"LeftAtOneWithSpeedZeroStays", 10, 0, 1, 1},
    {"LeftStepOntoZeroWraps", 9, 1, 1, kW},
    {"LeftStepPastZeroWraps", 11, 5, 3, kW},
    {"LeftStepStaysInside", 12, 2, 100, 98},
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

// GameTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class WrapTest : public GameTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, WrapIsTestedOnEveryTickWithTheWidthReadThen) {
  const WrapCase& c = GetParam();
  KavixForm& form = Build(c.target);
  form.speed = c.speed;
  Target(c.target).SetLeft(c.left);
  int ticks = 0;
  // The loop ends at the first change of Left, so a step and the wrap it causes must fall in the
  // same tick: from 590 at speed 1 the target has to show -30, not 591. With a step about once in
  // 13 ticks, 400 ticks without one are practically impossible; the cases that must stay put run
  // through all 400.
  while (Target(c.target).Left() == c.left && ticks < 400) {
    form.OnDriftTick(c.target);
    ++ticks;
  }
  EXPECT_EQ(Target(c.target).Left(), c.left_after) << "after " << ticks << " ticks";
}

INSTANTIATE_TEST_SUITE_P(Cases, WrapTest, ::testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, DriftStopsAtGameOverAndComesBackWithTheNextStart) {
  KavixForm& form = Build(4);
  ClickStart();
  form.AdvanceBy(50 * 64);
  ASSERT_FALSE(form.countdown->Enabled());
  // Where game over left the targets: the reference for the 20 idle seconds and again for the next
  // game.
  std::vector<int> lefts;
  for (int n = 1; n <= 12; ++n) lefts.push_back(Target(n).Left());
  form.AdvanceBy(20 * 64);
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(Target(n).Left(), lefts[n - 1]) << n;

  ClickStart();
  form.AdvanceBy(5 * 64);
  int moved = 0;
  // Five seconds are 320 drift ticks, about 25 steps for a drifting target, so ten of the twelve
  // must have left their places; 6 and 7 are the two that never drift.
  for (int n = 1; n <= 12; ++n) moved += Target(n).Left() != lefts[n - 1] ? 1 : 0;
  EXPECT_EQ(moved, 10) << "every game drifts as the first one does";
  EXPECT_EQ(Target(6).Left(), 248);
  EXPECT_EQ(Target(7).Left(), 296);
}

}  // namespace
}  // namespace kavix_test
