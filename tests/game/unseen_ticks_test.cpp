// A loop that sleeps through the ticks that change nothing in view plays the same game
// as one that wakes for every beat: the same draws in the same order, the same places.
#include "game_fixture.h"
#include "platform/beat_loop.h"
#include "tests/support/scripted_waiter.h"

namespace kavix_test {
namespace {

// Where every target stands and what the draws have reached.
std::vector<int> Snapshot(KavixForm& form) {
  std::vector<int> s;
  for (const tk::SpeedButton* target : form.targets) {
    const tk::SpeedButton& b = *target;
    s.insert(s.end(), {b.Left(), b.Top(), b.Visible()});
  }
  s.push_back(form.speed);
  return s;
}

void PressStart(KavixForm& form) {
  form.MouseDown(tk::MouseButton::Left, kStartButtonCentre);
  form.MouseUp(tk::MouseButton::Left, kStartButtonCentre);
}

// The platform's loop woken for every beat up to b, Start pressed within beat start.
void RunAwake(KavixForm& form, tk::Beat b, tk::Beat start) {
  for (tk::Beat beat = form.Now() + 1; beat <= b; ++beat) {
    if (beat == start) PressStart(form);
    form.Tick(beat);
  }
}

// The platform's own loop, over a scripted desktop: sleeping until the clock's next
// wake-up or until the press comes (input wakes it), through beat b. Returns its sleeps.
int RunAsleep(KavixForm& form, tk::Beat b, tk::Beat start) {
  ScriptedWaiter waiter;
  CountingWindow window;
  const tk::Beat origin = form.Now();
  if (start > origin) waiter.InputAt(AtBeat(start - origin), [](tk::Form& f) { PressStart(static_cast<KavixForm&>(f)); });
  waiter.CloseAt(AtBeat(b - origin));
  EXPECT_EQ(platform::Run(form, window, waiter), 0);
  EXPECT_EQ(form.Now(), b);
  return waiter.sleeps;
}

class UnseenTicks : public GameTest {};

TEST_F(UnseenTicks, TheTitleSleepsThroughTheDriftYetPlaysTheSameGame) {
  // Long enough for three speed-ups, so that the unseen targets really drift below.
  const tk::Beat start_at = 3 * 640 + 100;
  KavixForm& awake = Build(77);
  TempFolder other_folder;
  KavixForm asleep(Ports(), other_folder.WithSlash(), 77);
  // As the loop begins, the clocks started at creation count from its first beat.
  awake.Tick(0);
  asleep.Tick(0);
  RunAwake(awake, start_at - 1, start_at);
  const int wakes = RunAsleep(asleep, start_at - 1, start_at);
  // The award watch and the drift clocks wait: only the speed-ups and the second-long cap
  // of unseen ticks wake the title.
  EXPECT_LE(wakes, start_at / tk::kBeatsPerSecond + 4);
  EXPECT_EQ(Snapshot(asleep), Snapshot(awake));
  EXPECT_NE(Snapshot(asleep)[0], 24) << "target 1 should have drifted below the playfield";

  // Start pressed within the same beat, then a game played by both loops.
  RunAwake(awake, start_at + 1000, start_at);
  RunAsleep(asleep, start_at + 1000, start_at);
  EXPECT_EQ(Snapshot(asleep), Snapshot(awake));
  EXPECT_EQ(asleep.speed, 2);
}

TEST_F(UnseenTicks, ATargetInViewOrAMissingBadgeWakesTheLoop) {
  KavixForm& form = Build(5);
  EXPECT_GT(*form.NextWake(), form.Now() + 7);  // title: all below, no badge due
  Target(3).SetTop(200);  // in view: its drift clock is due next beat
  EXPECT_EQ(form.NextWake(), form.Now() + 1);
  Target(3).SetTop(600);
  form.hit_count = 10;  // the badge for 10 is due at the award watch's next tick
  EXPECT_EQ(form.NextWake(), form.award_watch->Due());
  form.badges[0]->SetVisible(true);
  EXPECT_GT(*form.NextWake(), form.award_watch->Due());
}

}  // namespace
}  // namespace kavix_test
