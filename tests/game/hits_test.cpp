// Hits and awards: clicks on targets at playfield coordinates, layering, and the badges.
#include "game_fixture.h"

namespace kavix_test {
namespace {

constexpr tk::Point kSpot{200, 150};

// Start a game and put every target out of the way, so each test places what it clicks.
class HitTest : public GameTest {
 protected:
  // The order matters: Start draws new depths, so the targets are sent down after it, and it plays
  // a sound, so the record is cleared last. The tests then see only the sounds of their own
  // clicks.
  void SetUp() override {
    Build();
    ClickStart();
    SendTargetsDown();
    sound.played.clear();
  }
  // Centres the 32-pixel target on p: at (200, 150) it covers columns 184 to 215 and rows 134 to
  // 165.
  void PlaceAt(int n, tk::Point p) {
    Target(n).SetLeft(p.x - 16);
    Target(n).SetTop(p.y - 16);
  }
};

TEST_F(HitTest, HitCountsHidesTheTargetAndPlaysTheHitSound) {
  KavixForm& form = Form();
  PlaceAt(3, kSpot);
  PlaceAt(4, {300, 150});
  const tk::Bitmap glyph = Target(3).Glyph();
  Click(kSpot);
  EXPECT_EQ(form.hit_count, 1);
  EXPECT_EQ(form.hits_display->Text(), kHitsText + std::string("1"));
  EXPECT_FALSE(Target(3).Visible());
  EXPECT_EQ(Target(3).Left(), kSpot.x - 16);
  EXPECT_EQ(Target(3).Top(), kSpot.y - 16);
  EXPECT_EQ(Target(3).Glyph(), glyph);
  // A hit hides the target but neither disables it nor stops its clock, so it climbs on unseen
  // until a respawn shows it again.
  EXPECT_TRUE(Target(3).Enabled());
  EXPECT_TRUE(RiseClock(3).Enabled());
  EXPECT_EQ(sound.played, std::vector<std::string>{Beside("Sound/2.wav")});
  EXPECT_TRUE(Target(4).Visible()) << "a hit touches only its own target";
  EXPECT_EQ(form.time_display->Text(), "");

  Click({300, 150});
  EXPECT_EQ(form.hits_display->Text(), kHitsText + std::string("2"));
  EXPECT_EQ(sound.played.size(), 2u);
  Click(kSpot);  // where target 3 was hidden: nothing there now
  EXPECT_EQ(form.hit_count, 2);
}

// A press and a release at the same place, on two overlapping targets.
struct OverlapCase {
  int lower;
  int upper;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << "targets " << c.lower << " under " << c.upper; }

// Built on HitTest, so its SetUp starts a game and clears the playfield before each pair.
class OverlapTest : public HitTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, ClickGoesToTheHigherNumberThenThroughItWhenHiddenOrDisabled) {
  const OverlapCase& c = GetParam();
  KavixForm& form = Form();
  PlaceAt(c.lower, kSpot);
  // The click at (202, 152) lies inside both: the lower target covers columns 184 to 215, the
  // upper one 194 to 225. No beat passes in this test, so neither climbs or respawns between the
  // clicks.
  PlaceAt(c.upper, {kSpot.x + 10, kSpot.y + 10});
  Click({kSpot.x + 2, kSpot.y + 2});  // inside both
  EXPECT_FALSE(Target(c.upper).Visible());
  EXPECT_TRUE(Target(c.lower).Visible());
  EXPECT_EQ(form.hit_count, 1);

  Click({kSpot.x + 2, kSpot.y + 2});  // through the hidden one to the one beneath
  EXPECT_FALSE(Target(c.lower).Visible());
  EXPECT_EQ(form.hit_count, 2);

  Target(c.lower).SetVisible(true);
  Target(c.upper).SetVisible(true);
  Target(c.upper).SetEnabled(false);
  Click({kSpot.x + 2, kSpot.y + 2});  // through a disabled one too
  EXPECT_FALSE(Target(c.lower).Visible());
  EXPECT_TRUE(Target(c.upper).Visible());
  EXPECT_EQ(form.hit_count, 3);
}

INSTANTIATE_TEST_SUITE_P(Pairs, OverlapTest,
                         ::testing::Values(OverlapCase{3, 7}, OverlapCase{1, 12}, OverlapCase{8, 9},
                                           OverlapCase{6, 11}));

TEST_F(HitTest, StatusBarCoversTheTargetsLowerRows) {
  KavixForm& form = Form();
  Target(5).SetLeft(200);
  Target(5).SetTop(440);  // rows 440 to 471; the status bar starts at 456
  Click({216, 460});
  EXPECT_EQ(form.hit_count, 0);
  // The same target takes a click in the same column six rows above the bar, so the first click
  // was lost to the bar and not to a wrong place.
  Click({216, 450});
  EXPECT_EQ(form.hit_count, 1);
}

TEST_F(HitTest, ReleaseAfterTheTargetClimbedAwayIsNoHit) {
  KavixForm& form = Form();
  form.speed = 5;
  Target(2).SetLeft(100);
  Target(2).SetTop(300);
  // Row 330 is the last but one of the target's rows 300 to 331. A single climb of 5 moves it to
  // rows 295 to 326, away from the point.
  form.MouseDown(tk::MouseButton::Left, {116, 330});
  form.AdvanceBy(2);  // at least one rise tick: 5 rows up, the point now below it
  ASSERT_LT(Target(2).Top(), 299);
  form.MouseUp(tk::MouseButton::Left, {116, 330});
  EXPECT_EQ(form.hit_count, 0);
}

TEST_F(HitTest, PressHeldAcrossTheEndOfTheGameIsDropped) {
  KavixForm& form = Form();
  form.AdvanceTo(form.countdown->Due());
  while (form.time_left > 1) form.AdvanceTo(form.countdown->Due());
  // Needed again after 49 seconds: as the speed grows from 1 to 5, the targets sent to 5000 at the
  // start have climbed to the top and respawned, and one could lie over target 9.
  SendTargetsDown();
  PlaceAt(9, kSpot);
  form.MouseDown(tk::MouseButton::Left, kSpot);
  // The press must have been taken by the target, or the missing hit at the end would prove
  // nothing.
  ASSERT_EQ(form.Captured(), &Target(9));
  const tk::Beat end = form.countdown->Due();
  form.AdvanceTo(end);
  ASSERT_FALSE(form.countdown->Enabled());
  PlaceAt(9, kSpot);  // wherever it climbed, the release is on it
  form.MouseUp(tk::MouseButton::Left, kSpot);
  EXPECT_EQ(form.hit_count, 0);
  EXPECT_TRUE(Target(9).Visible());
  EXPECT_TRUE(sound.played.empty());
}

// Milestone, its badge and where the badge stands in the playfield.
struct Milestone {
  int hits;
  int badge;  // in the form's badges
  int left;
};

// Badges fill from right to left in steps of 40, more than their width of 32, so they never
// overlap: badge 0 at 480, badge 4 at 320.
const Milestone kMilestones[] = {
    {10, 0, 480}, {20, 1, 440}, {30, 2, 400}, {40, 3, 360}, {50, 4, 320},
};

TEST_F(HitTest, EachMilestoneShowsItsBadgeWithinOneAwardTick) {
  KavixForm& form = Form();
  for (const Milestone& m : kMilestones) {
    SCOPED_TRACE(m.hits);
    // One hit short of the milestone, with an award tick let through, shows that the badge does
    // not come early. It also leaves the clock exactly on a tick, so a full 7 beats remain after
    // the click.
    form.hit_count = m.hits - 1;
    form.AdvanceTo(form.award_watch->Due());
    EXPECT_FALSE(form.badges[m.badge]->Visible());
    PlaceAt(1, kSpot);
    // Target 1 was hidden by the hit of the milestone before; a hidden target would let the click
    // through.
    Target(1).SetVisible(true);
    Click(kSpot);
    ASSERT_EQ(form.hit_count, m.hits);
    EXPECT_EQ(form.hits_display->Text(), kHitsText + std::to_string(m.hits));
    EXPECT_EQ(form.award_watch->Due() - form.Now(), 7) << "the award watch looks every 100 ms";
    form.AdvanceTo(form.award_watch->Due());
    EXPECT_TRUE(form.badges[m.badge]->Visible());
    EXPECT_EQ(form.badges[m.badge]->ScreenRect(), (tk::Rect{m.left, 456, 32, 32}));
    for (const Milestone& other : kMilestones) {
      // Badges already earned stay, and those of higher milestones are still hidden.
      EXPECT_EQ(form.badges[other.badge]->Visible(), other.hits <= m.hits) << other.hits;
    }
  }
  // The handler is called directly, so it counts although the last click has hidden target 1.
  form.OnTargetClick(1);
  EXPECT_EQ(form.hits_display->Text(), kHitsText + std::string("51")) << "counting goes on past 50";
}

TEST_F(HitTest, TwoQuickHitsPastAMilestoneStillEarnItsBadge) {
  KavixForm& form = Form();
  form.hit_count = 9;
  // With the watch just past its tick, both clicks fall before the next one. It sees 9 and then
  // 11, never 10, so the badge must depend on reaching the milestone, not on equalling it.
  form.AdvanceTo(form.award_watch->Due());
  PlaceAt(4, kSpot);
  PlaceAt(5, {300, 150});
  Click(kSpot);
  Click({300, 150});
  ASSERT_EQ(form.hit_count, 11);
  form.AdvanceTo(form.award_watch->Due());
  EXPECT_TRUE(form.badges[0]->Visible());
  EXPECT_FALSE(form.badges[1]->Visible());
}

TEST_F(HitTest, ScoreAndBadgesStayThroughGameOverUntilTheNextStart) {
  KavixForm& form = Form();
  form.hit_count = 20;
  // Raises the count from 20 to 21 and writes the display, which setting hit_count alone does not
  // do.
  form.OnTargetClick(7);
  form.AdvanceBy(50 * 64);
  ASSERT_FALSE(form.countdown->Enabled());
  EXPECT_EQ(form.hits_display->Text(), kHitsText + std::string("21"));
  EXPECT_TRUE(form.badges[0]->Visible());
  EXPECT_TRUE(form.badges[1]->Visible());
  EXPECT_FALSE(form.award_watch->Enabled());

  ClickStart();
  EXPECT_EQ(form.hit_count, 0);
  EXPECT_EQ(form.hits_display->Text(), "");
  for (const Milestone& m : kMilestones) EXPECT_FALSE(form.badges[m.badge]->Visible());
  // One award tick into the new game, so that a badge brought back by the watch would show.
  form.AdvanceTo(form.award_watch->Due());
  EXPECT_FALSE(form.badges[0]->Visible());
}

}  // namespace
}  // namespace kavix_test
