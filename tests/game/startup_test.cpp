// Start-up: the title state, the marker file and hand cursor, the start-up sound and the
// credit strip's mail link.
#include <fstream>

#include "game/credits.h"
#include "game_fixture.h"

namespace kavix_test {
namespace {

// Nothing is pressed or advanced between Build and the checks, so these values are what creation
// alone leaves behind.
TEST_F(GameTest, WindowOpensInTheTitleState) {
  KavixForm& form = Build();
  EXPECT_EQ(form.Caption, std::string("Kavix  ") + kCreditLine);
  EXPECT_EQ(form.Position.x, 371);
  EXPECT_EQ(form.Position.y, 117);
  EXPECT_EQ(form.ClientWidth(), 585);
  EXPECT_EQ(form.ClientHeight(), 503);
  EXPECT_EQ(form.hit_count, 0);
  EXPECT_EQ(form.speed, 0);

  EXPECT_TRUE(form.title_picture->Visible());
  EXPECT_FALSE(form.title_picture->Picture().Empty());
  EXPECT_TRUE(form.credit_strip->Visible());
  EXPECT_TRUE(form.credit_strip->Enabled());
  EXPECT_EQ(form.hits_display->Text(), "");
  EXPECT_EQ(form.time_display->Text(), "");
  for (auto* badge : {form.badges[0], form.badges[1], form.badges[3],
                      form.badges[4], form.badges[2]}) {
    EXPECT_FALSE(badge->Visible());
  }
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    // Position alone hides the targets: they stay enabled with their glyphs loaded, and a top of
    // 503 or more puts them under the client area.
    EXPECT_GE(Target(n).Top(), form.ClientHeight()) << "below the playfield, out of sight";
    EXPECT_TRUE(Target(n).Enabled());
    EXPECT_FALSE(Target(n).Glyph().Empty());
    EXPECT_FALSE(RiseClock(n).Enabled());
    EXPECT_EQ(RiseClock(n).Interval(), 15);
  }
  // The countdown waits for a game, but the award watch, drift clocks and speed-up already run
  // behind the title, so state can change before Start is pressed.
  EXPECT_FALSE(form.countdown->Enabled());
  EXPECT_TRUE(form.award_watch->Enabled());
  for (tk::Timer* clock : DriftClocks(form)) EXPECT_TRUE(clock->Enabled());
  EXPECT_TRUE(form.speed_up->Enabled());
}

// What the marker file beside the executable does to the pointer.
enum class Marker { kNone, kFile, kFolder };
// A row gives what lies on disk and whether the desktop refuses cursors, then the outcome
// expected. The name becomes the test's suffix, so it must be unique and hold only letters, digits
// or underscores.
struct MarkerCase {
  const char* name;
  Marker marker;
  bool desktop_refuses_cursor;
  bool hand_registered;
  tk::CursorId screen_cursor;  // crDefault: none set, the controls' own cursors show
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
// struct's raw bytes.
void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

class OnCreateTest : public GameTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(OnCreateTest, MarkerFileDecidesTheScreenCursor) {
  const MarkerCase& c = GetParam();
  // The temporary stream closes at the end of its statement, so the file is on disk before Build.
  // The marker and the refusal must both be in place by then, because the checks follow creation
  // directly.
  if (c.marker == Marker::kFile) std::ofstream(folder.Path() / "im.res") << "anything";
  if (c.marker == Marker::kFolder) std::filesystem::create_directory(folder.Path() / "im.res");
  cursors.refuse = c.desktop_refuses_cursor;

  KavixForm& form = Build();

  EXPECT_EQ(cursors.registered.count(100), c.hand_registered ? 1u : 0u);
  if (c.hand_registered) {
    EXPECT_FALSE(cursors.registered.at(100).data.empty());
  }
  // A refused hand differs from a missing marker: nothing is registered under 100 in either case,
  // but the refusal leaves crArrow on the screen and the missing marker leaves crDefault.
  EXPECT_EQ(form.ScreenCursor(), c.screen_cursor);
  EXPECT_EQ(form.hit_count, 0);
  // The start-up sound comes from beside the executable, whatever the marker.
  EXPECT_EQ(sound.played, std::vector<std::string>{Beside("Sound/3.wav")});
}

// A folder called im.res counts as no marker, so the form needs more than the name being taken.
INSTANTIATE_TEST_SUITE_P(
    Markers, OnCreateTest,
    ::testing::Values(MarkerCase{"NoMarker", Marker::kNone, false, false, tk::crDefault},
                      MarkerCase{"MarkerFile", Marker::kFile, false, true, 100},
                      MarkerCase{"FolderNamedLikeTheMarker", Marker::kFolder, false, false, tk::crDefault},
                      MarkerCase{"DesktopCannotMakeTheHand", Marker::kFile, true, false, tk::crArrow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, HandCursorShowsOverTheControlsThatHaveTheirOwn) {
  // An empty file is enough: the marker's presence counts, not its content.
  std::ofstream(folder.Path() / "im.res") << "";
  KavixForm& form = Build();
  form.MouseMove(kStartButtonCentre);  // the Start button's own cursor is the standard hand
  EXPECT_EQ(form.CurrentCursor(), 100);
  EXPECT_EQ(cursors.Current(), 100);
}

TEST_F(GameTest, StartButtonHasTheOnlyTooltipAndTheHitsDisplayTakesTheFocus) {
  KavixForm& form = Build();
  form.SetActive(true);
  EXPECT_EQ(form.Focused(), form.hits_display);
  form.KeyDown(tk::Key::Tab, false);
  EXPECT_EQ(form.Focused(), form.time_display);

  form.MouseMove({300, 200});  // over the title picture
  // 64 beats of 15.625 ms make one second. The same wait is given over the picture and over the
  // button, so only the place can explain the tooltip.
  form.AdvanceBy(64);
  EXPECT_FALSE(form.HintShown());
  form.MouseMove(kStartButtonCentre);
  EXPECT_EQ(form.CurrentCursor(), tk::crHandPoint);
  form.AdvanceBy(64);
  EXPECT_TRUE(form.HintShown());
  EXPECT_EQ(form.HintText(), "Старт");
  ASSERT_EQ(tooltip.shown.size(), 1u);
  EXPECT_EQ(tooltip.shown[0].text, "Старт");
}

// The credit strip lies over the title picture's credit line at (8, 416), 343 x 38.
constexpr tk::Point kOnCreditStrip{100, 430};

TEST_F(GameTest, CreditStripOpensTheMailLinkOnAReleaseInside) {
  KavixForm& form = Build();
  form.MouseDown(tk::MouseButton::Left, kOnCreditStrip);
  // The strip covers x 8 to 350 and y 416 to 453, so a release 200 pixels from the press is still
  // inside and counts as a click.
  form.MouseMove({300, 440});
  form.MouseUp(tk::MouseButton::Left, {300, 440});
  EXPECT_EQ(shell.links, std::vector<std::string>{"mailto: kavix@telvarn.example"});
  EXPECT_EQ(form.hit_count, 0);
  EXPECT_TRUE(form.title_picture->Visible()) << "the link leaves the game alone";
}

TEST_F(GameTest, CreditStripReleasedOutsideOpensNothing) {
  KavixForm& form = Build();
  form.MouseDown(tk::MouseButton::Left, kOnCreditStrip);
  // (400, 300) misses the strip on both axes. The right button then presses and releases inside
  // it, which must open nothing either.
  form.MouseMove({400, 300});
  form.MouseUp(tk::MouseButton::Left, {400, 300});
  form.MouseDown(tk::MouseButton::Right, kOnCreditStrip);
  form.MouseUp(tk::MouseButton::Right, kOnCreditStrip);
  EXPECT_TRUE(shell.links.empty());
}

TEST_F(GameTest, FirstStartRemovesTitleAndCreditStripForGood) {
  KavixForm& form = Build();
  ClickStart();
  EXPECT_FALSE(form.title_picture->Visible());
  EXPECT_FALSE(form.credit_strip->Visible());
  EXPECT_FALSE(form.credit_strip->Enabled());
  SendTargetsDown();
  // The strip must be dead as well as hidden: a click where it lay opens no link.
  Click(kOnCreditStrip);
  EXPECT_TRUE(shell.links.empty());
  form.AdvanceBy(64 * 60);  // through the end of the game
  ClickStart();
  EXPECT_FALSE(form.title_picture->Visible());
  EXPECT_FALSE(form.credit_strip->Visible());
}

TEST_F(GameTest, BeforeTheFirstStartNoTargetCanBeClicked) {
  KavixForm& form = Build();
  // A long title phase: the speed-ups let the targets drift sideways down there.
  form.AdvanceBy(64 * 35);
  // Guards the scan below: 35 seconds must have brought at least one speed-up, or the targets
  // would never have had the chance to drift.
  ASSERT_GT(form.speed, 0);
  // Samples every third pixel both ways, 195 columns by 168 rows, and the fatal assertion stops at
  // the first point where a target is on top.
  for (int y = 0; y < form.ClientHeight(); y += 3) {
    for (int x = 0; x < form.ClientWidth(); x += 3) {
      tk::Control* under = form.ControlAt({x, y});
      for (const tk::SpeedButton* target : form.targets) ASSERT_NE(under, target) << x << "," << y;
    }
  }
  // Even a target brought up under the title picture takes no click: the picture does.
  Target(6).SetTop(100);
  // The centre is taken after the move, so the click lands where the target now stands.
  Click(TargetCentre(6));
  EXPECT_EQ(form.hit_count, 0);
  EXPECT_TRUE(Target(6).Visible());
  EXPECT_EQ(sound.played.size(), 1u) << "only the start-up sound";
}

}  // namespace
}  // namespace kavix_test
