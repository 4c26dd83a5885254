// Game control: a whole game in beats, restarts, Start from game over, start depths and
// the speed-up's fixed phase.
#include <algorithm>
#include <map>

#include "game_fixture.h"

namespace kavix_test {
namespace {

constexpr tk::Beat kSecond = 64;
// In beats: 50 * 64 = 3200.
constexpr tk::Beat kGame = 50 * kSecond;

// Start depth limits: Start puts target n at a Top from 0 to kStartLimit[n - 1] - 1.
constexpr int kStartLimit[12] = {800, 700, 800, 900, 750, 680, 870, 730, 800, 610, 8320, 710};

// Gathers the clocks that game over stops and Start sets going again. The speed-up is left out
// because it runs on through both; callers check it separately.
std::vector<tk::Timer*> ClocksStoppedAtEnd(KavixForm& form) {
  std::vector<tk::Timer*> clocks;
  for (tk::Timer* c : form.rise_clocks) clocks.push_back(c);
  for (tk::Timer* c : DriftClocks(form)) clocks.push_back(c);
  clocks.push_back(form.countdown);
  clocks.push_back(form.award_watch);
  return clocks;
}

TEST_F(GameTest, WholeGameCountsDownFiftySecondsAndFreezesTheTargets) {
  KavixForm& form = Build();
  const tk::Beat start = 100;  // not on a second of the window's life
  form.AdvanceTo(start);
  ClickStart();
  EXPECT_EQ(sound.played.back(), Beside("Sound/1.wav"));
  EXPECT_EQ(form.time_left, 50);
  EXPECT_EQ(form.speed, 1);

  // Every change of the time display, and the beat it came at.
  std::vector<std::pair<tk::Beat, std::string>> shown;
  tk::Beat ended_at = -1;
  // Three seconds beyond the end, so that a late tick or one more change of the display would be
  // recorded too.
  while (form.Now() < start + kGame + 3 * kSecond) {
    form.AdvanceBy(1);
    const std::string& text = form.time_display->Text();
    // Start leaves the display empty, so the first entry is the first text that isn't empty; after
    // that an entry is made when the text differs from the last one recorded.
    if (shown.empty() ? !text.empty() : text != shown.back().second) shown.emplace_back(form.Now(), text);
    if (ended_at < 0 && !form.countdown->Enabled()) ended_at = form.Now();
  }

  ASSERT_EQ(shown.size(), 50u);
  for (int i = 0; i < 50; ++i) {
    // Start comes at beat 100, so 49 appears at beat 164 and 0 at beat 3300, the same beat at
    // which the countdown stops.
    EXPECT_EQ(shown[i].first, start + (i + 1) * kSecond);
    EXPECT_EQ(shown[i].second, kTimeText + std::to_string(49 - i));
  }
  EXPECT_EQ(ended_at, start + kGame);
  EXPECT_EQ(form.time_left, 0);
  for (tk::Timer* clock : ClocksStoppedAtEnd(form)) EXPECT_FALSE(clock->Enabled());
  EXPECT_TRUE(form.speed_up->Enabled()) << "the speed-up never stops";
  EXPECT_TRUE(form.start_button->Enabled());

  // Frozen: nothing moves any more.
  std::vector<tk::Rect> frozen;
  for (int n = 1; n <= 12; ++n) frozen.push_back(Target(n).BoundsRect());
  form.AdvanceBy(20 * kSecond);
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(Target(n).Enabled());
    EXPECT_EQ(Target(n).BoundsRect(), frozen[n - 1]);
  }

  // Laid out side by side in the open (their disabled look is a golden frame).
  for (int n = 1; n <= 12; ++n) {
    // A pitch of 45 keeps the 32-pixel targets apart, from 10 for target 1 to 505 for target 12,
    // and row 200 is clear of the status bar. A click that does nothing here is then due to the
    // disabled target, not to one lying over it or out of reach.
    Target(n).SetLeft(10 + (n - 1) * 45);
    Target(n).SetTop(200);
  }

  // Clicks on the frozen targets do nothing.
  const std::size_t sounds = sound.played.size();
  for (int n = 1; n <= 12; ++n) Click(TargetCentre(n));
  EXPECT_EQ(form.hit_count, 0);
  EXPECT_EQ(sound.played.size(), sounds);
  for (int n = 1; n <= 12; ++n) EXPECT_TRUE(Target(n).Visible());
}

TEST_F(GameTest, RestartKeepsTheRunningClocksPhase) {
  KavixForm& form = Build();
  form.AdvanceTo(10);
  ClickStart();
  form.AdvanceBy(5 * kSecond + 30);  // mid-second
  // The handlers are called directly, so no beat passes while the hidden target, the score and the
  // badge are set up. The count is then raised to 12, past the first milestone, for the award tick
  // to find.
  form.OnTargetClick(5);
  form.hit_count = 12;
  form.OnAwardWatchTick();
  ASSERT_TRUE(form.badges[0]->Visible());
  ASSERT_FALSE(Target(5).Visible());

  // Start was at beat 10 and it is now beat 360. The countdown ticks at 74, 138 and so on, so its
  // next tick is due at 394, and the restart must leave it there.
  std::map<tk::Timer*, tk::Beat> due;
  for (tk::Timer* clock : ClocksStoppedAtEnd(form)) due[clock] = clock->Due();
  due[form.speed_up] = form.speed_up->Due();
  ClickStart();

  EXPECT_EQ(form.hit_count, 0);
  EXPECT_EQ(form.time_left, 50);
  EXPECT_EQ(form.speed, 1);
  EXPECT_EQ(form.hits_display->Text(), "");
  EXPECT_EQ(form.time_display->Text(), "");
  EXPECT_FALSE(form.badges[0]->Visible());
  EXPECT_FALSE(Target(5).Visible()) << "a hit target stays hidden until it respawns";
  for (const auto& [clock, beat] : due) {
    EXPECT_TRUE(clock->Enabled());
    EXPECT_EQ(clock->Due(), beat);
  }
  // The countdown's next tick, within the second, already shows 49.
  const tk::Beat next = form.countdown->Due();
  // The first second after a restart is cut short, here to 394 - 360 = 34 beats, so a restarted
  // game lasts less than 50 full seconds.
  EXPECT_LT(next - form.Now(), kSecond);
  form.AdvanceTo(next);
  EXPECT_EQ(form.time_display->Text(), kTimeText + std::string("49"));
}

TEST_F(GameTest, StartFromGameOverKeepsEachTargetsPictureAndPace) {
  KavixForm& form = Build(7);
  ClickStart();
  form.AdvanceBy(kGame);
  ASSERT_FALSE(form.countdown->Enabled());
  form.AdvanceBy(30 * kSecond);
  // The speed-up ticks every 640 beats, eight times in these 5120, so the speed of 1 after the
  // next Start can only come from a reset.
  ASSERT_GT(form.speed, 3);

  std::vector<int> intervals;
  std::vector<tk::Bitmap> glyphs;
  std::vector<bool> visible;
  std::vector<int> lefts;
  for (int n = 1; n <= 12; ++n) {
    intervals.push_back(RiseClock(n).Interval());
    glyphs.push_back(Target(n).Glyph());
    visible.push_back(Target(n).Visible());
    lefts.push_back(Target(n).Left());
  }
  // Targets begin with an interval of 15. Unless some respawn has drawn another, the check below
  // would pass even if Start put the intervals back.
  ASSERT_TRUE(std::any_of(intervals.begin(), intervals.end(), [](int i) { return i != 15; }))
      << "the game respawned some targets";

  ClickStart();
  EXPECT_EQ(form.speed, 1);
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(Target(n).Enabled());
    EXPECT_EQ(RiseClock(n).Interval(), intervals[n - 1]);
    EXPECT_EQ(Target(n).Glyph(), glyphs[n - 1]);
    EXPECT_EQ(Target(n).Visible(), visible[n - 1]);
    EXPECT_EQ(Target(n).Left(), lefts[n - 1]);
    EXPECT_GE(Target(n).Top(), 0);
    // Top is the one thing drawn anew for a target; its Left, face, interval and visibility carry
    // over from the last game.
    EXPECT_LT(Target(n).Top(), kStartLimit[n - 1]);
  }
  // Started afresh: each first tick one full interval from now, the drift clocks included.
  for (const tk::Timer* rise : form.rise_clocks) {
    const tk::Timer& clock = *rise;
    EXPECT_TRUE(clock.Enabled());
    EXPECT_EQ(clock.Due(), form.Now() + tk::IntervalToBeats(clock.Interval()));
  }
  for (tk::Timer* clock : DriftClocks(form)) EXPECT_EQ(clock->Due(), form.Now() + 1);
  EXPECT_EQ(form.countdown->Due(), form.Now() + kSecond);
  // 100 ms are 6.4 beats, which the clock rounds up to 7.
  EXPECT_EQ(form.award_watch->Due(), form.Now() + 7);
  // Unlike a restart in mid-game, this Start finds the countdown stopped, so the first second is a
  // full one and the end comes at beat 3200 after it, not a beat sooner.
  form.AdvanceBy(kGame - 1);
  EXPECT_TRUE(form.countdown->Enabled());
  form.AdvanceBy(1);
  EXPECT_FALSE(form.countdown->Enabled()) << "a game from game over lasts exactly 50 seconds";
}

TEST_F(GameTest, StartDepthsCoverEachTargetsWholeRange) {
  KavixForm& form = Build(3);
  // Starting values beyond any depth drawn, so the first draw replaces both.
  std::vector<int> lowest(12, 1 << 30), highest(12, -1);
  for (int draw = 0; draw < 3000; ++draw) {
    // Called directly with the clock standing still, so Top is the bare draw before any climb.
    form.OnStartClick();
    for (int n = 1; n <= 12; ++n) {
      lowest[n - 1] = std::min(lowest[n - 1], Target(n).Top());
      highest[n - 1] = std::max(highest[n - 1], Target(n).Top());
    }
  }
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    const int limit = kStartLimit[n - 1];
    EXPECT_GE(lowest[n - 1], 0);
    // About the lowest hundredth of the range must be reached, and the same at the top end below.
    // For target 10 with its limit of 610 that is a Top of 0 to 6 and one of 603 to 609; 3000
    // draws hit either many times over.
    EXPECT_LE(lowest[n - 1], limit / 100) << "a start depth can be 0 or nearly";
    EXPECT_LT(highest[n - 1], limit);
    EXPECT_GE(highest[n - 1], limit - limit / 100 - 1);
  }
}

TEST_F(GameTest, SpeedUpKeepsItsPhaseFromTheWindowsCreation) {
  KavixForm& form = Build();
  form.AdvanceTo(639);
  EXPECT_EQ(form.speed, 0);
  form.AdvanceTo(640);
  EXPECT_EQ(form.speed, 1);
  // Start at beat 1000 lies between two speed-ups. If it restarted their clock, the next would
  // come at 1640 instead of 1280.
  form.AdvanceTo(1000);
  ClickStart();
  EXPECT_EQ(form.speed, 1);
  form.AdvanceTo(1279);
  EXPECT_EQ(form.speed, 1);
  form.AdvanceTo(1280);
  EXPECT_EQ(form.speed, 2);
  form.AdvanceTo(1290);
  ClickStart();  // a restart does not touch it either
  form.AdvanceTo(1919);
  // The speed was 2 at beat 1280; the restart at 1290 put it back to 1 while the clock's next tick
  // stayed at 1920.
  EXPECT_EQ(form.speed, 1);
  form.AdvanceTo(1920);
  EXPECT_EQ(form.speed, 2);
  form.AdvanceTo(1290 + kGame);  // game over: it goes on growing
  EXPECT_EQ(form.speed, 6);  // speed-ups at 2560, 3200, 3840 and 4480
}

}  // namespace
}  // namespace kavix_test
