// A game whose process is held up (SIGSTOP) for five seconds: the countdown ticks missed
// meanwhile are not made up, so the game lasts that much longer and no burst follows.
#include <gtest/gtest.h>

#include "harness/display_watch.h"
#include "harness/game_fixture.h"
#include "harness/playfield.h"
#include "harness/wait.h"

namespace e2e {
namespace {

namespace pf = playfield;

constexpr int kCountdownSteps = 50;
constexpr int kStepsBeforeStall = 10;
constexpr auto kStall = seconds(5);

class Stall : public GameFixture {
 protected:
  // Samples the time display until done() holds or timeout passes.
  template <typename Done>
  void WatchUntil(DisplayWatch& watch, Done done, Clock::duration timeout) {
    WaitUntil(
        [&] {
          watch.Observe(game_->Shot(), Clock::now());
          return done();
        },
        timeout, milliseconds(5));
  }
};

TEST_F(Stall, StoppedProcessLengthensTheGameByTheStallWithNoBurstOfTicks) {
  RunningGame& game = Launch();
  DisplayWatch time(pf::kTimeDisplay);
  time.Observe(game.Shot(), Clock::now());
  x_.Click(game.Window(), pf::kStartX, pf::kStartY);
  const Clock::time_point started = Clock::now();

  // Stop just after a step, so the steps that follow are well apart.
  WatchUntil(time, [&] { return time.ChangeCount() >= kStepsBeforeStall; }, seconds(30));
  ASSERT_EQ(time.ChangeCount(), kStepsBeforeStall);
  game.Stop();
  const Clock::time_point stopped = Clock::now();
  std::this_thread::sleep_for(kStall);
  game.Continue();
  const Clock::time_point resumed = Clock::now();
  const double stall = SecondsBetween(stopped, resumed);

  // Right after the stall: the one step that was due, not the five that were missed. The
  // next regular step is nearly a second away, so a short look sees at most one.
  WatchUntil(time, [] { return false; }, milliseconds(300));
  EXPECT_LE(time.ChangeCount() - kStepsBeforeStall, 1) << "a burst of countdown steps after the stall";

  WatchUntil(time, [&] { return time.ChangeCount() >= kCountdownSteps; }, seconds(70));
  // Every value from 49 to 0 showed, none skipped...
  EXPECT_EQ(time.ChangeCount(), kCountdownSteps);
  // ...and the game lasted its fifty seconds plus the stall, less the part of the stall
  // in which the late step was waiting anyway.
  ASSERT_FALSE(time.Changes().empty());
  const double lasted = SecondsBetween(started, time.Changes().back());
  EXPECT_GT(lasted, 49.0 + stall - 0.5) << "stalled for " << stall << " s";
  EXPECT_LT(lasted, 50.0 + stall + 2.5) << "stalled for " << stall << " s";
  // Nothing more after the last step.
  WatchUntil(time, [] { return false; }, seconds(2));
  EXPECT_EQ(time.ChangeCount(), kCountdownSteps);
}

}  // namespace
}  // namespace e2e
