// The beat loop, run for real over a scripted desktop: where each wake lands, what a
// stall does, the order of input and ticks, and the ticks slept through.
#include "platform/beat_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_waiter.h"
#include "tests/support/test_form.h"
#include "toolkit/timer.h"

namespace kavix_test {
namespace {

class BeatLoop : public testing::Test {
 protected:
  // A clock that notes each of its ticks in the log as name@beat.
  tk::Timer* Clock(const std::string& name, int interval_ms, bool enabled = true) {
    tk::Timer* t = form.AddTimer(interval_ms, enabled, nullptr);
    t->OnTimer = [this, name] { log.push_back(name + "@" + std::to_string(form.Now())); };
    return t;
  }
  void Input(tk::Beat beat, std::int64_t into_ns, const std::string& name, std::function<void()> also = nullptr) {
    waiter.InputAt(AtBeat(beat) + into_ns, [this, name, also](tk::Form&) {
      log.push_back(name);
      if (also) also();
    });
  }
  int RunUntil(tk::Beat beat) {
    waiter.CloseAt(AtBeat(beat));
    return platform::Run(form, window, waiter).value_or(-1);
  }
  // The log's entries for one name, in order.
  std::vector<std::string> Of(const std::string& name) const {
    std::vector<std::string> out;
    for (const std::string& e : log)
      if (e.rfind(name + "@", 0) == 0) out.push_back(e);
    return out;
  }

  TestForm form;
  ScriptedWaiter waiter;
  CountingWindow window;
  std::vector<std::string> log;
};

// 100 ms is 6.4 beats, served as 7: each sleep ends on the first nanosecond of the due beat.
TEST_F(BeatLoop, EachWakeLandsOnTheBeatItWasPlannedFor) {
  Clock("a", 100);
  EXPECT_EQ(RunUntil(30), 0);
  EXPECT_EQ(Of("a"), (std::vector<std::string>{"a@7", "a@14", "a@21", "a@28"}));
  ASSERT_GE(waiter.deadlines.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(waiter.deadlines[i], AtBeat(7 * (i + 1)));
  EXPECT_EQ(waiter.sleeps, 5);  // one a tick, and the last until the window closed
}

// The loop oversleeps by 20 beats: each clock ticks once at the wake, none makes up the
// ticks it missed, and each goes on on its own grid.
TEST_F(BeatLoop, AStallGivesOneTickPerDueClockAndNoBurst) {
  Clock("fast", 10);  // every beat
  Clock("slow", 50);  // every 4 beats
  waiter.StallAt(AtBeat(5), 20 * platform::kNsPerBeat);
  RunUntil(30);
  EXPECT_EQ(Of("fast"), (std::vector<std::string>{"fast@1", "fast@2", "fast@3", "fast@4", "fast@25", "fast@26",
                                                  "fast@27", "fast@28", "fast@29", "fast@30"}));
  EXPECT_EQ(Of("slow"), (std::vector<std::string>{"slow@4", "slow@25", "slow@28"}));
}

// Input that comes within a beat is handed in before that beat's ticks; a clock it
// starts counts from that beat.
TEST_F(BeatLoop, InputComesBeforeTheTicksOfItsBeat) {
  Clock("a", 100);
  tk::Timer* started = Clock("b", 10, false);
  Input(7, 0, "press", [started] { started->SetEnabled(true); });
  RunUntil(10);
  const std::vector<std::string> from_press(std::find(log.begin(), log.end(), "press"), log.end());
  EXPECT_EQ(from_press, (std::vector<std::string>{"press", "a@7", "b@8", "b@9", "b@10"}));
}

// Ticks that change nothing in view wake nobody: the loop sleeps through them, and they
// run, each at its own beat and in order, before the input that wakes it.
TEST_F(BeatLoop, UnseenTicksRunBeforeTheNextInputInOrder) {
  tk::Timer* hidden = Clock("hidden", 10);
  hidden->Unseen = [] { return true; };
  Input(10, platform::kNsPerBeat / 2, "press");
  RunUntil(11);
  std::vector<std::string> expected;
  for (int b = 1; b <= 9; ++b) expected.push_back("hidden@" + std::to_string(b));
  expected.push_back("press");
  expected.push_back("hidden@10");
  expected.push_back("hidden@11");
  EXPECT_EQ(log, expected);
  EXPECT_EQ(waiter.sleeps, 2);  // until the press, and until the window closed
}

TEST_F(BeatLoop, AWindowThatCannotShowItsFirstFrameEndsTheRunWithNoStatus) {
  class Blind : public platform::GameWindow {
   public:
    bool Present(tk::Form&) override { return false; }
    std::string Error() const override { return "no screen"; }
  } blind;
  EXPECT_EQ(platform::Run(form, blind, waiter), std::nullopt);
  EXPECT_EQ(waiter.sleeps, 0);
}

}  // namespace
}  // namespace kavix_test
