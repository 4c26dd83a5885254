// Which control a press reaches and when a release makes a click.
#include <gtest/gtest.h>

#include "tests/support/test_form.h"

namespace {

using kavix_test::FramedGlyph;
using kavix_test::TestForm;
using tk::MouseButton;
using tk::Point;

class ClickTest : public ::testing::Test {
 protected:
  ClickTest() {
    lower = form.Add<tk::SpeedButton>(nullptr, tk::Rect{10, 10, 32, 32});
    upper = form.Add<tk::SpeedButton>(nullptr, tk::Rect{30, 10, 32, 32});
    bar = form.Add<tk::GroupBox>(nullptr, tk::Rect{0, 100, 200, 50});
    in_bar = form.Add<tk::SpeedButton>(bar, tk::Rect{150, 0, 48, 48});
    for (auto* b : {lower, upper, in_bar}) b->SetGlyph(FramedGlyph(b->Width(), b->Height(), tk::clRed));
    lower->OnClick = [this] { ++lower_clicks; };
    upper->OnClick = [this] { ++upper_clicks; };
    in_bar->OnClick = [this] { ++bar_clicks; };
  }
  void Click(Point p, Point release) {
    form.MouseDown(MouseButton::Left, p);
    form.MouseUp(MouseButton::Left, release);
  }
  void Click(Point p) { Click(p, p); }

  TestForm form;
  tk::SpeedButton* lower;
  tk::SpeedButton* upper;
  tk::GroupBox* bar;
  tk::SpeedButton* in_bar;
  int lower_clicks = 0, upper_clicks = 0, bar_clicks = 0;
};

TEST_F(ClickTest, OverlapGoesToTheLaterControlEvenOnItsTransparentPixels) {
  Click({31, 11});  // the upper button's black, transparent corner, over the lower one
  EXPECT_EQ(upper_clicks, 1);
  EXPECT_EQ(lower_clicks, 0);
  Click({20, 20});
  EXPECT_EQ(lower_clicks, 1);
}

TEST_F(ClickTest, HiddenAndDisabledControlsArePassedOver) {
  upper->SetVisible(false);
  Click({35, 20});
  EXPECT_EQ(lower_clicks, 1);
  upper->SetVisible(true);
  upper->SetEnabled(false);
  Click({35, 20});
  EXPECT_EQ(lower_clicks, 2);
  EXPECT_EQ(upper_clicks, 0);
  lower->SetEnabled(false);
  Click({35, 20});
  EXPECT_EQ(lower_clicks, 2);
}

// A window of its own that is disabled takes no press, and lets none through to what lies
// beneath it either.
TEST_F(ClickTest, ADisabledWindowedControlTakesNoPressAndPassesNoneBeneath) {
  lower->SetTop(95);  // reaches under the bar
  bar->SetEnabled(false);
  EXPECT_EQ(form.ControlAt({20, 110}), nullptr);
  Click({20, 110});
  EXPECT_EQ(lower_clicks, 0);
  bar->SetEnabled(true);
  EXPECT_EQ(form.ControlAt({20, 110}), bar);
}

// While the left button is held, a second left press (another pointing device, a lost
// release) goes nowhere: the held press keeps the mouse, and its release is the click.
TEST_F(ClickTest, ASecondLeftPressWhileOneIsHeldGoesNowhere) {
  form.MouseDown(MouseButton::Left, {40, 20});
  form.MouseDown(MouseButton::Left, {15, 20});
  EXPECT_FALSE(lower->Pressed());
  form.MouseUp(MouseButton::Left, {40, 20});
  EXPECT_EQ(upper_clicks, 1);
  EXPECT_EQ(lower_clicks, 0);
}

TEST_F(ClickTest, ReleaseCountsWhereTheButtonStandsAtTheRelease) {
  Click({20, 20}, {41, 41});  // inside to the last pixel
  EXPECT_EQ(lower_clicks, 1);
  Click({20, 20}, {42, 20});  // outside
  EXPECT_EQ(lower_clicks, 1);
  form.MouseDown(MouseButton::Left, {20, 20});
  lower->SetTop(-40);  // climbed away under the held press
  form.MouseUp(MouseButton::Left, {20, 20});
  EXPECT_EQ(lower_clicks, 1);
  // The press holds the mouse: the upper button does not take the release.
  Click({20, -20}, {40, 20});
  EXPECT_EQ(upper_clicks, 0);
}

TEST_F(ClickTest, OnlyTheLeftButtonClicksAndADoubleClickIsTwoClicks) {
  for (auto b : {MouseButton::Right, MouseButton::Middle}) {
    form.MouseDown(b, {40, 20});
    form.MouseUp(b, {40, 20});
  }
  EXPECT_EQ(upper_clicks, 0);
  Click({40, 20});
  Click({40, 20});
  EXPECT_EQ(upper_clicks, 2);
}

TEST_F(ClickTest, ASecondPressOfADoubleClickGoesBeneathWhenTheFirstHidTheButton) {
  upper->OnClick = [this] {
    ++upper_clicks;
    upper->SetVisible(false);
  };
  Click({35, 20});
  Click({35, 20});
  EXPECT_EQ(upper_clicks, 1);
  EXPECT_EQ(lower_clicks, 1);
}

TEST_F(ClickTest, AButtonDisabledWhilePressedGivesUpThePress) {
  form.MouseDown(MouseButton::Left, {40, 20});
  EXPECT_TRUE(upper->PressedInside());
  upper->SetEnabled(false);
  EXPECT_FALSE(upper->Pressed());
  upper->SetEnabled(true);
  form.MouseUp(MouseButton::Left, {40, 20});
  EXPECT_EQ(upper_clicks, 0);
}

TEST_F(ClickTest, OverTheStatusBarOnlyItAndItsChildrenTakePresses) {
  lower->SetTop(95);  // straddles the bar's top edge
  Click({20, 97});
  EXPECT_EQ(lower_clicks, 1);
  Click({20, 110});  // the part beneath the bar
  EXPECT_EQ(lower_clicks, 1);
  EXPECT_EQ(form.ControlAt({20, 110}), bar);
  Click({160, 110});
  EXPECT_EQ(bar_clicks, 1);
  EXPECT_EQ(form.ControlAt({5, 5}), nullptr);
}

TEST_F(ClickTest, APictureControlSwallowsPressesOnItsArea) {
  auto* title = form.Add<tk::Image>(nullptr, tk::Rect{0, 0, 100, 60});
  Click({40, 20});
  EXPECT_EQ(upper_clicks, 0);
  EXPECT_EQ(form.ControlAt({40, 20}), title);
  title->SetVisible(false);
  Click({40, 20});
  EXPECT_EQ(upper_clicks, 1);
}

}  // namespace
