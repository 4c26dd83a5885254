// A whole game played with real clicks: Start, hits that count and hide their face, the
// badge for ten, the countdown's fifty steps a second apart, the frozen end, and Start
// again from game over.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/display_watch.h"
#include "harness/game_fixture.h"
#include "harness/hunter.h"
#include "harness/playfield.h"
#include "harness/reading.h"
#include "harness/wait.h"

namespace e2e {
namespace {

namespace pf = playfield;

constexpr int kCountdownSteps = 50;
constexpr int kHitsWanted = 12;  // past the first badge, and early enough for the faces to come back

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

bool BadgeShown(const Image& shot) { return shot.CountNonBlack(pf::kBadgeFor10) > 50; }

class WholeGame : public GameFixture {};

TEST_F(WholeGame, PlayedWithClicksFromStartToTheFrozenEndAndAgain) {
  RunningGame& game = Launch();
  DisplayWatch time(pf::kTimeDisplay);
  // The game's own count, read off the hits display: every hit gives it a new text. A
  // click that the game takes later than the hunter waits for still shows up here.
  DisplayWatch hits_text(pf::kHitsDisplay);
  int clicks_counted = 0, vanished = 0;
  bool badge_early = false;
  Clock::time_point badge_seen{};
  Image at_nine, at_ten;  // the hits display's last look at 9 hits and its first at 10
  Hunter hunter(x_, game, [&](const Image& shot, Clock::time_point at) {
    time.Observe(shot, at);
    hits_text.Observe(shot, at);
    const int hits = hits_text.ChangeCount();
    if (hits == 9) at_nine = shot;
    if (hits == 10 && at_ten.Width() == 0) at_ten = shot;
    if (hits < 10 && BadgeShown(shot)) badge_early = true;
    if (hits >= 10 && badge_seen == Clock::time_point{} && BadgeShown(shot)) badge_seen = at;
  });
  ASSERT_TRUE(DisplayEmpty(hunter.Look(), pf::kTimeDisplay));

  x_.Click(game.Window(), pf::kStartX, pf::kStartY);
  const Clock::time_point started = Clock::now();
  // The title goes and the first faces come up.
  ASSERT_TRUE(WaitUntil([&] { return hunter.Look().CountNonBlack(pf::kTitlePicture) < 50000; }, seconds(10)));

  // Play until the countdown has made all its steps and a few seconds more.
  while (time.ChangeCount() < kCountdownSteps && SecondsSince(started) < 75) {
    if (hits_text.ChangeCount() >= kHitsWanted) {
      hunter.Look();
      std::this_thread::sleep_for(milliseconds(10));
      continue;
    }
    const std::optional<HitResult> shot = hunter.TryOne();
    if (!shot) std::this_thread::sleep_for(milliseconds(10));
    if (!shot || !shot->counted) continue;
    ++clicks_counted;
    vanished += shot->vanished ? 1 : 0;
    EXPECT_FALSE(DisplayEmpty(shot->after, pf::kHitsDisplay));
  }
  const Clock::time_point last_step = time.Changes().empty() ? Clock::now() : time.Changes().back();

  // Hits: each counted click changed the display and hid its face; the tenth brought
  // up the balloons beside the Start button within a few award watches.
  ASSERT_GE(hits_text.ChangeCount(), kHitsWanted);
  EXPECT_GE(clicks_counted, kHitsWanted / 2) << "most hits should show within the hunter's wait";
  EXPECT_GE(vanished, clicks_counted * 3 / 4) << "of " << clicks_counted << " hit faces only " << vanished << " vanished";
  EXPECT_FALSE(badge_early) << "a badge showed before the tenth hit";
  ASSERT_NE(badge_seen, Clock::time_point{}) << "no badge after ten hits";
  EXPECT_LT(SecondsBetween(hits_text.Changes()[9], badge_seen), 2.0);

  // From 9 to 10 the count gains a digit, drawn whole and clear of the rings: its ink
  // grows by about a digit's width and keeps to the margin inside the inner ring.
  const Rect nine = DisplayInk(at_nine, pf::kHitsDisplay), ten = DisplayInk(at_ten, pf::kHitsDisplay);
  ASSERT_GT(nine.w, 0);
  ASSERT_GT(ten.w, 0);
  EXPECT_GE(ten.w - nine.w, 4) << "ink " << nine << " at 9 hits, " << ten << " at 10";
  EXPECT_LE(ten.w - nine.w, 12) << "ink " << nine << " at 9 hits, " << ten << " at 10";
  EXPECT_EQ(ten.x, nine.x) << "the text starts where it did";
  EXPECT_LE(ten.Right(), pf::kHitsDisplay.Right() - 3) << "ink " << ten << " reaches the rings";
  EXPECT_GE(ten.y, pf::kHitsDisplay.y + 2);
  EXPECT_LE(ten.Bottom(), pf::kHitsDisplay.Bottom() - 2);

  // The countdown: fifty steps, a second apart, the first a second after Start.
  ASSERT_EQ(time.ChangeCount(), kCountdownSteps);
  const std::vector<double> gaps = time.Gaps();
  EXPECT_NEAR(Median(gaps), 1.0, 0.1);
  EXPECT_GT(*std::min_element(gaps.begin(), gaps.end()), 0.3);
  EXPECT_LT(*std::max_element(gaps.begin(), gaps.end()), 1.8);
  EXPECT_NEAR(SecondsBetween(started, time.Changes().front()), 1.0, 0.6);
  EXPECT_NEAR(SecondsBetween(started, last_step), 50.0, 2.5);

  // The frozen end: greyed faces that stay put, and no further step of the countdown.
  std::this_thread::sleep_for(milliseconds(300));
  const Image frozen = hunter.Look();
  std::this_thread::sleep_for(seconds(2));
  const Image later = hunter.Look();
  EXPECT_GT(frozen.CountNonBlack(pf::kOpenField), 0) << "no face in view at the end";
  EXPECT_TRUE(OnlyDisabledLook(frozen)) << ColouredPixels(frozen) << " coloured pixels after the end";
  EXPECT_TRUE(later.SameIn(frozen, pf::kOpenField)) << "faces moved after the end";
  EXPECT_EQ(time.ChangeCount(), kCountdownSteps);

  // A click on a frozen face changes nothing.
  const std::vector<Rect> faces = MergeNear(FindBlobs(frozen, pf::kOpenField), 3);
  ASSERT_FALSE(faces.empty());
  x_.Click(game.Window(), faces[0].x + faces[0].w / 2, faces[0].y + faces[0].h / 2);
  std::this_thread::sleep_for(seconds(1));
  const Image clicked = hunter.Look();
  EXPECT_TRUE(clicked.SameIn(frozen, pf::kOpenField));
  EXPECT_EQ(DisplaySignature(clicked, pf::kHitsDisplay), DisplaySignature(frozen, pf::kHitsDisplay));
  EXPECT_TRUE(BadgeShown(clicked));

  // Start from game over: displays emptied, badge gone, faces in colour and moving, and
  // the countdown runs again.
  x_.Click(game.Window(), pf::kStartX, pf::kStartY);
  Image restarted;
  EXPECT_TRUE(WaitUntil(
      [&] {
        restarted = hunter.Look();
        return DisplayEmpty(restarted, pf::kHitsDisplay) && DisplayEmpty(restarted, pf::kTimeDisplay) &&
               !BadgeShown(restarted) && ColouredPixels(restarted) > 0;
      },
      seconds(10)));
  std::this_thread::sleep_for(milliseconds(500));
  EXPECT_FALSE(hunter.Look().SameIn(restarted, pf::kOpenField)) << "faces do not move after a new Start";
  EXPECT_TRUE(WaitUntil([&] { return !DisplayEmpty(hunter.Look(), pf::kTimeDisplay); }, seconds(5)));
}

}  // namespace
}  // namespace e2e
