// How each kind of control looks in each of its states, read off the framebuffer.
#include <gtest/gtest.h>

#include "tests/support/test_form.h"

namespace {

using kavix_test::FramedGlyph;
using kavix_test::TestForm;
using tk::clBlack;
using tk::Color;
using tk::MouseButton;
using tk::Rgb;

// Checks painted pixels against expected colours after adding controls to a form and feeding it
// mouse events. The fixture holds one form, and its At helper paints before reading; tests that
// read many pixels paint once and read through a framebuffer view instead. Several tests first lay
// a blue button or a plain picture beneath the control, so a pixel the control leaves undrawn
// shows that known colour. Coordinates are the form's, so a control's own offset is added to the
// position inside it.
class LooksTest : public ::testing::Test {
 protected:
  // Paints on every call, so a mouse event or property change between two reads shows in the
  // second one.
  Color At(int x, int y) {
    form.Paint();
    return form.Framebuffer().At(x, y);
  }
  TestForm form;
};

// Both buttons have the same bounds and the one added later is drawn on top. A 16-pixel glyph in a
// 32-pixel button leaves (32 - 16) / 2 = 8 pixels on each side.
TEST_F(LooksTest, GlyphIsCentredWithItsBottomLeftColourTransparentEverywhere) {
  auto* beneath = form.Add<tk::SpeedButton>(nullptr, tk::Rect{10, 10, 32, 32});
  beneath->SetGlyph(FramedGlyph(32, 32, Rgb(0, 0, 255)));
  auto* button = form.Add<tk::SpeedButton>(nullptr, tk::Rect{10, 10, 32, 32});
  tk::Bitmap glyph(16, 16, Rgb(0, 255, 0));
  glyph.At(0, 15) = Rgb(9, 9, 9);  // the key colour, also used inside the picture
  glyph.At(5, 5) = Rgb(9, 9, 9);
  button->SetGlyph(glyph);
  EXPECT_EQ(At(10 + 8, 10 + 8), Rgb(0, 255, 0));       // glyph's top-left lands 8 px in
  EXPECT_EQ(At(10 + 7, 10 + 7), Rgb(0, 0, 255));       // outside the glyph: the button beneath
  EXPECT_EQ(At(10 + 8 + 5, 10 + 8 + 5), Rgb(0, 0, 255));  // key colour inside shows through
  // This is the glyph's pixel (0,15), the very one that supplies the key, so it is transparent
  // too.
  EXPECT_EQ(At(10 + 8, 10 + 8 + 15), Rgb(0, 0, 255));
}

// The glyph's pixel (1,1) lies at (21,21) at rest and at (22,22) while pressed. Dragging out with
// the button held restores the resting look, and coming back presses it again without a second
// MouseDown.
TEST_F(LooksTest, PressedPictureMovesOneRightAndDownOnlyWhileThePointerIsInside) {
  auto* button = form.Add<tk::SpeedButton>(nullptr, tk::Rect{20, 20, 32, 32});
  button->SetGlyph(FramedGlyph(32, 32, tk::clRed));
  EXPECT_EQ(At(21, 21), tk::clRed);
  form.MouseDown(MouseButton::Left, {30, 30});
  EXPECT_EQ(At(21, 21), clBlack);
  EXPECT_EQ(At(22, 22), tk::clRed);
  // (51,51) is the last pixel inside the bounds, 20 + 32 - 1. It shows glyph pixel (30,30) while
  // the picture is shifted and (31,31) at rest, which is why the same spot is expected black after
  // the pointer leaves.
  EXPECT_EQ(At(51, 51), tk::clRed);
  form.MouseMove({100, 100});
  EXPECT_EQ(At(21, 21), tk::clRed);
  EXPECT_EQ(At(51, 51), clBlack);
  form.MouseMove({30, 30});
  EXPECT_EQ(At(22, 22), tk::clRed);
  form.MouseUp(MouseButton::Left, {30, 30});
  EXPECT_EQ(At(21, 21), tk::clRed);
}

TEST_F(LooksTest, DisabledLookIsAFlatSilhouetteLitAlongItsUpperLeftEdges) {
  auto* beneath = form.Add<tk::SpeedButton>(nullptr, tk::Rect{0, 0, 8, 8});
  beneath->SetGlyph(FramedGlyph(8, 8, Rgb(0, 0, 255)));
  auto* button = form.Add<tk::SpeedButton>(nullptr, tk::Rect{0, 0, 8, 8});
  tk::Bitmap glyph(8, 8, clBlack);
  // A 4x4 square over columns and rows 2 to 5, leaving a black margin around it.
  for (int y = 2; y < 6; ++y)
    for (int x = 2; x < 6; ++x) glyph.At(x, y) = Rgb(200, 30, 30);
  glyph.At(4, 4) = clBlack;  // a hole: (5,5) below-right of it is lit too
  button->SetGlyph(glyph);
  button->SetEnabled(false);
  form.Paint();
  const tk::ConstPixelView fb = form.Framebuffer();
  EXPECT_EQ(fb.At(1, 1), Rgb(0, 0, 255));    // black is not drawn: the button beneath shows
  EXPECT_EQ(fb.At(4, 4), Rgb(0, 0, 255));
  EXPECT_EQ(fb.At(2, 2), tk::clBtnHighlight);  // up-left neighbour black
  EXPECT_EQ(fb.At(5, 2), tk::clBtnHighlight);
  EXPECT_EQ(fb.At(2, 5), tk::clBtnHighlight);
  // (3,3) looks at (2,2), which is coloured, so it takes the face colour. (4,5) below does so
  // through (3,4), although the hole lies straight above it: only the diagonal neighbour counts.
  EXPECT_EQ(fb.At(3, 3), tk::clBtnFace);
  EXPECT_EQ(fb.At(5, 5), tk::clBtnHighlight);
  EXPECT_EQ(fb.At(4, 5), tk::clBtnFace);
  // A disabled button shows no pressed look and takes no press.
  form.MouseDown(MouseButton::Left, {3, 3});
  EXPECT_FALSE(button->Pressed());
}

// The flat frame of a standard-style button: top-left colour, bottom-right colour.
struct Frame {
  Color top_left;
  Color bottom_right;
};

TEST_F(LooksTest, FlatStripFramesRaisedUnderThePointerSunkenWhilePressedInside) {
  auto* picture = form.Add<tk::Image>(nullptr, tk::Rect{0, 0, 200, 150});
  picture->SetPicture(tk::Bitmap(200, 150, Rgb(50, 60, 70)));
  auto* strip = form.Add<tk::SpeedButton>(nullptr, tk::Rect{8, 40, 100, 30});
  strip->SetFlatStyle(tk::ButtonStyle::Standard);
  const Color bg = Rgb(50, 60, 70);
  // Repaints, checks that the inside still shows the picture, and returns two opposite corners.
  // The strip's last column is 8 + 100 - 1 = 107 and its last row 40 + 30 - 1 = 69.
  auto frame = [&] {
    form.Paint();
    const tk::ConstPixelView fb = form.Framebuffer();
    EXPECT_EQ(fb.At(50, 55), bg);  // the inside is never drawn
    return Frame{fb.At(8, 40), fb.At(107, 69)};
  };
  auto expect = [&](Frame got, Color tl, Color br) {
    EXPECT_EQ(got.top_left, tl);
    EXPECT_EQ(got.bottom_right, br);
  };
  expect(frame(), bg, bg);
  form.MouseMove({50, 55});
  expect(frame(), tk::clBtnHighlight, tk::clBtnShadow);
  form.MouseDown(MouseButton::Left, {50, 55});
  expect(frame(), tk::clBtnShadow, tk::clBtnHighlight);
  // The button is still held here, yet outside the strip the frame vanishes; moving back in shows
  // it sunken again.
  form.MouseMove({150, 120});
  expect(frame(), bg, bg);
  form.MouseMove({50, 55});
  expect(frame(), tk::clBtnShadow, tk::clBtnHighlight);
  form.MouseUp(MouseButton::Left, {50, 55});
  // The pointer is still over the strip after the release, so the frame turns raised instead of
  // disappearing.
  expect(frame(), tk::clBtnHighlight, tk::clBtnShadow);
  form.MouseMove({150, 120});
  expect(frame(), bg, bg);
}

TEST_F(LooksTest, GroupBoxFillsBlackWithASilverRoundedOutline) {
  auto* picture = form.Add<tk::Image>(nullptr, tk::Rect{0, 0, 200, 150});
  picture->SetPicture(tk::Bitmap(200, 150, Rgb(50, 60, 70)));
  form.Add<tk::GroupBox>(nullptr, tk::Rect{0, 100, 200, 49});
  form.Paint();
  const tk::ConstPixelView fb = form.Framebuffer();
  // The box covers rows 100 to 148 and columns 0 to 199. The outline is inset 5 rows at the top
  // and 2 pixels on the other sides, while the black fill reaches outside it.
  const int top = 105, bottom = 146, left = 2, right = 197;
  EXPECT_EQ(fb.At(100, 100), clBlack);
  EXPECT_EQ(fb.At(100, top), tk::clSilver);
  EXPECT_EQ(fb.At(100, bottom), tk::clSilver);
  EXPECT_EQ(fb.At(left, 125), tk::clSilver);
  EXPECT_EQ(fb.At(right, 125), tk::clSilver);
  EXPECT_EQ(fb.At(100, top - 1), clBlack);
  EXPECT_EQ(fb.At(100, bottom + 1), clBlack);
  EXPECT_EQ(fb.At(100, 125), clBlack);
  // Rounded: the corner pixel itself stays black, the diagonal one inside is silver.
  EXPECT_EQ(fb.At(left, top), clBlack);
  EXPECT_EQ(fb.At(left + 1, top + 1), tk::clSilver);
  EXPECT_EQ(fb.At(right, bottom), clBlack);
  EXPECT_EQ(fb.At(right - 1, bottom - 1), tk::clSilver);
}

TEST_F(LooksTest, DisplayHasTwoRingsABlackInsideAndRedTextFromTheLeft) {
  auto* edit = form.Add<tk::Edit>(nullptr, tk::Rect{10, 10, 97, 22});
  edit->SetText("Время :  49");
  form.Paint();
  const tk::ConstPixelView fb = form.Framebuffer();
  EXPECT_EQ(fb.At(10, 10), tk::kEditOuterRing);
  EXPECT_EQ(fb.At(106, 31), tk::kEditOuterRing);
  EXPECT_EQ(fb.At(11, 11), tk::kEditInnerRing);
  EXPECT_EQ(fb.At(105, 30), tk::kEditInnerRing);
  // The large start value makes the leftmost check fail if no red pixel is found.
  int red = 0, leftmost = 1000;
  for (int y = 12; y < 30; ++y)
    for (int x = 12; x < 105; ++x) {
      const Color c = fb.At(x, y);
      EXPECT_EQ(c & 0x00FFFF, 0u) << "only black and shades of red inside, at " << x << "," << y;
      // Only pixels of at least half strength count, so faint smoothed edges do not decide where
      // the text begins.
      if ((c >> 16) >= 128) {
        ++red;
        leftmost = std::min(leftmost, x);
      }
    }
  EXPECT_GT(red, 30);
  EXPECT_LE(leftmost, 16);
  edit->Clear();
  // Clearing must remove the old text as well: the whole area inside the rings has to be black
  // again.
  form.Paint();
  for (int y = 12; y < 30; ++y)
    for (int x = 12; x < 105; ++x) ASSERT_EQ(form.Framebuffer().At(x, y), clBlack);
}

TEST_F(LooksTest, PictureShowsAtNaturalSizeAndLeavesTheRestUndrawn) {
  auto* image = form.Add<tk::Image>(nullptr, tk::Rect{0, 0, 120, 90});
  image->SetPicture(tk::Bitmap(115, 83, Rgb(1, 2, 3)));
  form.BackgroundColor = Rgb(0, 0, 0);
  EXPECT_EQ(At(114, 82), Rgb(1, 2, 3));
  EXPECT_EQ(At(115, 10), clBlack);  // the 5-pixel band at the right
  EXPECT_EQ(At(10, 83), clBlack);   // the 7-pixel band at the bottom
}

}  // namespace
