// The beat clock: intervals on the 64 Hz grid, phase, re-arming, stalls and tick order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/clock.h"
#include "toolkit/timer.h"

namespace {

using tk::Beat;
using tk::Clock;
using tk::Timer;

struct IntervalCase {
  int interval_ms;
  int beats;
  int ticks_in_10_s;
};

class IntervalGrid : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(IntervalGrid, TicksOnTheBeatGrid) {
  const IntervalCase c = GetParam();
  EXPECT_EQ(tk::IntervalToBeats(c.interval_ms), c.beats);
  Clock clock;
  Timer timer(clock, c.interval_ms);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.SetEnabled(true);
  clock.AdvanceTo(10 * tk::kBeatsPerSecond);
  EXPECT_EQ(ticks, c.ticks_in_10_s);
}

INSTANTIATE_TEST_SUITE_P(Intervals, IntervalGrid,
                         ::testing::Values(IntervalCase{0, 1, 640}, IntervalCase{1, 1, 640},
                                           IntervalCase{10, 1, 640}, IntervalCase{15, 1, 640},
                                           IntervalCase{16, 2, 320}, IntervalCase{30, 2, 320},
                                           IntervalCase{31, 2, 320}, IntervalCase{32, 3, 213},
                                           IntervalCase{100, 7, 91}, IntervalCase{1000, 64, 10},
                                           IntervalCase{10000, 640, 1}));

// Records which timer ticked at which beat.
struct Log {
  std::vector<std::pair<std::string, Beat>> ticks;
  Clock* clock = nullptr;
  void Watch(Timer& t, const std::string& name) {
    t.OnTimer = [this, name] { ticks.emplace_back(name, clock->Now()); };
  }
};

class ClockTest : public ::testing::Test {
 protected:
  ClockTest() { log.clock = &clock; }
  Clock clock;
  Log log;
};

TEST_F(ClockTest, SettingTheSameValueKeepsThePhase) {
  Timer t(clock, 1000);
  log.Watch(t, "t");
  t.SetEnabled(true);
  clock.AdvanceTo(30);
  t.SetEnabled(true);
  t.SetInterval(1000);
  clock.AdvanceTo(64);
  ASSERT_EQ(log.ticks.size(), 1u);
  EXPECT_EQ(log.ticks[0].second, 64);
}

TEST_F(ClockTest, EnablingOrANewIntervalWaitsAFullIntervalFromNow) {
  Timer a(clock, 1000), b(clock, 1000);
  log.Watch(a, "a");
  log.Watch(b, "b");
  a.SetEnabled(true);
  b.SetEnabled(true);
  clock.AdvanceTo(30);
  a.SetEnabled(false);  // drops the tick waiting at 64
  clock.AdvanceTo(40);
  a.SetEnabled(true);
  b.SetInterval(100);  // 7 beats from now
  clock.AdvanceTo(110);
  const std::vector<std::pair<std::string, Beat>> want{{"b", 47}, {"b", 54}, {"b", 61}, {"b", 68},
                                                        {"b", 75}, {"b", 82}, {"b", 89}, {"b", 96},
                                                        {"a", 104}, {"b", 103}, {"b", 110}};
  // Order within the log follows time; compare as a set of (name, beat) sorted by beat.
  auto sorted = log.ticks;
  std::stable_sort(sorted.begin(), sorted.end(), [](auto& x, auto& y) { return x.second < y.second; });
  auto expect = want;
  std::stable_sort(expect.begin(), expect.end(), [](auto& x, auto& y) { return x.second < y.second; });
  EXPECT_EQ(sorted, expect);
}

TEST_F(ClockTest, AfterAStallEachDueTimerTicksOnceThenKeepsItsGrid) {
  Timer fast(clock, 15), second(clock, 1000), slow(clock, 10000);
  log.Watch(fast, "fast");
  log.Watch(second, "second");
  log.Watch(slow, "slow");
  for (Timer* t : {&fast, &second, &slow}) t->SetEnabled(true);
  clock.Tick(0);  // armed at beat 0
  const Beat ten_minutes = 600 * tk::kBeatsPerSecond;
  clock.Tick(ten_minutes + 5);
  ASSERT_EQ(log.ticks.size(), 3u);
  for (const auto& tick : log.ticks) EXPECT_EQ(tick.second, ten_minutes + 5);
  // Nothing more is due now: missed ticks are not made up.
  clock.Tick(ten_minutes + 5);
  EXPECT_EQ(log.ticks.size(), 3u);
  // The grids carry on from where they stand: fast at the next beat, the 1 s timer at the
  // next whole second since it was armed.
  EXPECT_EQ(fast.Due(), ten_minutes + 6);
  EXPECT_EQ(second.Due(), ten_minutes + 64);
  EXPECT_EQ(slow.Due(), ten_minutes + 640);
}

TEST_F(ClockTest, TimersDueTogetherTickInTheOrderTheyWereLastArmed) {
  Timer first(clock, 1000), second(clock, 1000), third(clock, 1000);
  log.Watch(first, "first");
  log.Watch(second, "second");
  log.Watch(third, "third");
  first.SetEnabled(true);
  second.SetEnabled(true);
  third.SetEnabled(true);
  // Re-arming "first" on the same beat puts it last while keeping its due beat.
  first.SetEnabled(false);
  first.SetEnabled(true);
  clock.AdvanceTo(64);
  ASSERT_EQ(log.ticks.size(), 3u);
  EXPECT_EQ(log.ticks[0].first, "second");
  EXPECT_EQ(log.ticks[1].first, "third");
  EXPECT_EQ(log.ticks[2].first, "first");
}

TEST_F(ClockTest, AHandlerThatStopsOrReArmsAnotherTimerOnTheSameBeatHoldsItsTick) {
  Timer stopper(clock, 1000), stopped(clock, 1000), retimed(clock, 1000);
  log.Watch(stopped, "stopped");
  log.Watch(retimed, "retimed");
  stopper.OnTimer = [&] {
    stopped.SetEnabled(false);
    retimed.SetInterval(500);
  };
  stopper.SetEnabled(true);
  stopped.SetEnabled(true);
  retimed.SetEnabled(true);
  clock.AdvanceTo(64);
  EXPECT_TRUE(log.ticks.empty());
  clock.AdvanceTo(64 + 32);
  ASSERT_EQ(log.ticks.size(), 1u);
  EXPECT_EQ(log.ticks[0], (std::pair<std::string, Beat>{"retimed", 96}));
}

// The platform hands in a wake's input and then the Tick of the beat it woke at: what the
// input armed counts from that beat, however long the clock stood still before it.
TEST_F(ClockTest, InputBetweenTicksCountsFromTheLaterTicksBeat) {
  Timer idle(clock, 100), armed_by_input(clock, 1000), armed_by_tick(clock, 100);
  log.Watch(armed_by_input, "input");
  log.Watch(armed_by_tick, "tick");
  idle.OnTimer = [&] {
    idle.SetEnabled(false);
    armed_by_tick.SetEnabled(true);  // inside a Tick: from that tick's beat at once
  };
  idle.SetEnabled(true);
  clock.Tick(0);
  clock.Tick(7);
  EXPECT_EQ(armed_by_tick.Due(), 14);
  armed_by_input.SetEnabled(true);  // handed in after beat 7 ...
  clock.Tick(640);                  // ... at a wake ten seconds later
  EXPECT_EQ(armed_by_input.Due(), 640 + 64);
  clock.Tick(640 + 63);
  clock.Tick(640 + 64);
  const std::vector<std::pair<std::string, Beat>> want{{"tick", 640}, {"tick", 640 + 63}, {"input", 640 + 64}};
  EXPECT_EQ(log.ticks, want);
}

TEST_F(ClockTest, NextDueIsTheEarliestEnabledTimer) {
  Timer a(clock, 1000), b(clock, 100);
  EXPECT_FALSE(clock.NextDue().has_value());
  a.SetEnabled(true);
  b.SetEnabled(true);
  EXPECT_EQ(clock.NextDue(), 7);
  b.SetEnabled(false);
  EXPECT_EQ(clock.NextDue(), 64);
}

TEST_F(ClockTest, UnseenTicksWakeNobodyButWaitASecondAtMost) {
  Timer seen(clock, 1000), unseen(clock, 15);
  bool out_of_sight = true;
  unseen.Unseen = [&] { return out_of_sight; };
  unseen.SetEnabled(true);
  EXPECT_EQ(clock.NextWake(), 1 + tk::kLongestUnseenWait);  // nothing else: the cap
  seen.SetEnabled(true);
  EXPECT_EQ(clock.NextWake(), 64);
  EXPECT_EQ(clock.NextDue(), 1);
  out_of_sight = false;
  EXPECT_EQ(clock.NextWake(), 1);
}

TEST_F(ClockTest, WakingLateRunsTheUnseenBeatsInOrderAndAStallBeyondThePlanOnce) {
  Timer seen(clock, 1000), unseen(clock, 15);
  log.Watch(seen, "seen");
  log.Watch(unseen, "unseen");
  unseen.Unseen = [] { return true; };
  seen.SetEnabled(true);
  unseen.SetEnabled(true);
  // Input wakes the loop at beat 10 of a sleep planned to end at 64: beats 1 to 9 tick
  // first, beat 10's tick waits for the input to be handled.
  clock.CatchUp(10, clock.NextWake());
  ASSERT_EQ(log.ticks.size(), 9u);
  for (Beat b = 1; b <= 9; ++b) EXPECT_EQ(log.ticks[b - 1], (std::pair<std::string, Beat>{"unseen", b}));
  clock.Tick(10);
  ASSERT_EQ(log.ticks.size(), 10u);
  // Stopped for ten minutes in a sleep planned to end at 64: up to 63 as planned, then
  // every due timer once.
  log.ticks.clear();
  const Beat stalled = 600 * tk::kBeatsPerSecond;
  clock.CatchUp(stalled, clock.NextWake());
  clock.Tick(stalled);
  ASSERT_EQ(log.ticks.size(), 53u + 2u);
  EXPECT_EQ(log.ticks[52], (std::pair<std::string, Beat>{"unseen", 63}));
  EXPECT_EQ(log.ticks[53].second, stalled);
  EXPECT_EQ(log.ticks[54].second, stalled);
}

}  // namespace
