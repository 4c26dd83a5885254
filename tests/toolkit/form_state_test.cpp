// The form's own state: what it redraws, the focus and caret, the tooltip and the cursor.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/test_form.h"

namespace {

using kavix_test::FramedGlyph;
using kavix_test::TestForm;
using tk::Beat;
using tk::MouseButton;

// Drives a form with no window through property changes, mouse, keys and beats, then checks it
// from outside: the rectangles Paint returns, the pixels in its framebuffer and the calls kept by
// the recording ports. Paint draws what is marked and clears the marks, so a test paints once to
// settle the frame before the change it is about. No test sleeps; time moves by AdvanceBy, which
// counts beats. Ms turns milliseconds into beats and rounds up, so 600 ms is (38400 + 999) / 1000
// = 39 beats and a wait never ends short of the time asked for.
Beat Ms(int ms) { return (static_cast<Beat>(ms) * tk::kBeatsPerSecond + 999) / 1000; }

// Overlapping rectangles would be counted twice, so an exact total also shows that no pixel was
// handed out twice in place of another.
int Area(const std::vector<tk::Rect>& rects) {
  int a = 0;
  for (const auto& r : rects) a += r.width * r.height;
  return a;
}

TEST(Invalidation, OnlyWhatChangedIsRedrawnAndNothingWhenNothingChanged) {
  TestForm form;
  auto* button = form.Add<tk::SpeedButton>(nullptr, tk::Rect{20, 20, 32, 32});
  button->SetGlyph(FramedGlyph(32, 32, tk::clRed));
  // A new form is wholly marked, so the first Paint covers the full 200 x 150; the second finds no
  // marks left.
  EXPECT_EQ(Area(form.Paint()), 200 * 150);
  EXPECT_TRUE(form.Paint().empty());
  button->SetTop(18);
  const auto moved = form.Paint();
  ASSERT_EQ(moved.size(), 1u);
  // The old place covers rows 20 to 51 and the new one rows 18 to 49. They come back as one
  // rectangle over both, rows 18 to 51, which is 34 high.
  EXPECT_EQ(moved[0], (tk::Rect{20, 18, 32, 34}));
  button->SetTop(18);
  button->SetVisible(true);
  button->SetGlyph(FramedGlyph(32, 32, tk::clRed));
  EXPECT_TRUE(form.Paint().empty()) << "setting a value it already has draws nothing";
  button->SetTop(200);  // below the client area: only the old place is redrawn
  EXPECT_EQ(Area(form.Paint()), 32 * 32);
  // Both the old and the new place lie below the 150 rows of the client area, so the move marks
  // nothing.
  button->SetTop(250);
  EXPECT_TRUE(form.Paint().empty());
}

// Every setter of a look redraws the control, and only when the value is new; a new font
// draws the text anew instead of the mask of the old one.
TEST(Invalidation, EveryLookSetterRedrawsItsControl) {
  TestForm form;
  auto* button = form.Add<tk::SpeedButton>(nullptr, tk::Rect{10, 10, 32, 32});
  auto* box = form.Add<tk::GroupBox>(nullptr, tk::Rect{0, 100, 200, 49});
  auto* edit = form.Add<tk::Edit>(nullptr, tk::Rect{60, 10, 97, 22});
  edit->SetText("12");
  struct Change {
    const char* what;
    tk::Control* control;
    std::function<void()> set;
  };
  // Each value here has to differ from what the control already has, or the first call would
  // redraw nothing and the check for one rectangle would fail.
  const Change changes[] = {
      {"FlatStyle", button, [&] { button->SetFlatStyle(tk::ButtonStyle::Standard); }},
      {"FillColor of the box", box, [&] { box->SetFillColor(tk::Rgb(0, 0, 128)); }},
      {"OutlineColor", box, [&] { box->SetOutlineColor(tk::clWhite); }},
      {"Font", edit, [&] { edit->SetFont({"Comic Sans MS", 15, true}); }},
      {"FontColor", edit, [&] { edit->SetFontColor(tk::clWhite); }},
      {"FillColor of the display", edit, [&] { edit->SetFillColor(tk::Rgb(0, 0, 128)); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    // Clears the marks left by building the form or by the previous entry, so that the next Paint
    // reports this change alone.
    form.Paint();
    c.set();
    const auto redrawn = form.Paint();
    ASSERT_EQ(redrawn.size(), 1u);
    EXPECT_EQ(redrawn[0], c.control->VisibleScreenRect());
    c.set();
    EXPECT_TRUE(form.Paint().empty()) << "the same value again draws nothing";
  }
  // The text in the new font matches a display that had the font from the start.
  const tk::Bitmap changed = tk::ToBitmap(form.Framebuffer());
  // This display gets its font before its text, while the first one had text before the font
  // changed. Equal pixels show that the order of the setters does not matter.
  TestForm fresh;
  auto* same = fresh.Add<tk::Edit>(nullptr, tk::Rect{60, 10, 97, 22});
  same->SetFont({"Comic Sans MS", 15, true});
  same->SetFontColor(tk::clWhite);
  same->SetFillColor(tk::Rgb(0, 0, 128));
  same->SetText("12");
  fresh.Paint();
  // These bounds are the display's own rectangle, 60 + 97 = 157 and 10 + 22 = 32, as the second
  // form has no button or box to compare.
  for (int y = 10; y < 32; ++y)
    for (int x = 60; x < 157; ++x) ASSERT_EQ(changed.At(x, y), fresh.Framebuffer().At(x, y)) << x << "," << y;
}

TEST(Invalidation, ARedrawMatchesAFullRepaint) {
  TestForm form;
  auto* a = form.Add<tk::SpeedButton>(nullptr, tk::Rect{20, 20, 32, 32});
  auto* b = form.Add<tk::SpeedButton>(nullptr, tk::Rect{40, 30, 32, 32});
  a->SetGlyph(FramedGlyph(32, 32, tk::clRed));
  b->SetGlyph(FramedGlyph(32, 32, tk::clWhite));
  form.Paint();
  // The buttons overlap at the start and move every step, so each Paint must also restore what one
  // uncovers of the other. Over 20 steps b climbs from 30 to -10, past the top edge, and a keeps
  // moving after it is hidden at step 11, which must leave no mark in the frame.
  for (int step = 0; step < 20; ++step) {
    a->SetLeft(a->Left() + 3);
    b->SetTop(b->Top() - 2);
    if (step == 7) b->SetEnabled(false);
    if (step == 11) a->SetVisible(false);
    form.Paint();
  }
  // The framebuffer is a view that later painting changes, so the result of the partial redraws is
  // copied before everything is painted afresh.
  const tk::Bitmap partial = tk::ToBitmap(form.Framebuffer());
  form.InvalidateAll();
  form.Paint();
  EXPECT_TRUE(partial == tk::ToBitmap(form.Framebuffer()));
}

// Memory the platform lends: rows wider than the form, the frame copied in and painted
// there; given back, the frame is the form's own again and the lent memory is left alone.
TEST(Framebuffer, PaintsIntoLentMemoryAndTakesTheFrameBackWhenItIsReturned) {
  TestForm form;
  auto* button = form.Add<tk::SpeedButton>(nullptr, tk::Rect{20, 20, 32, 32});
  button->SetGlyph(FramedGlyph(32, 32, tk::clRed));
  form.Paint();
  const tk::Bitmap before = tk::ToBitmap(form.Framebuffer());
  // Eight pixels more than the form's 200, so painting that took the width for the stride would
  // land in the wrong rows. The filler colour shows whether those spare pixels were touched.
  constexpr int kStride = 208;
  constexpr tk::Color kUnused = 0x00ABCDEF;
  std::vector<tk::Color> lent(static_cast<std::size_t>(kStride) * 150, kUnused);
  EXPECT_FALSE(form.LendFramebuffer(tk::PixelView(lent.data(), 200, 149, kStride))) << "not the client area's size";
  EXPECT_FALSE(form.FramebufferLent());
  ASSERT_TRUE(form.LendFramebuffer(tk::PixelView(lent.data(), 200, 150, kStride)));
  EXPECT_TRUE(form.FramebufferLent());
  EXPECT_EQ(form.Framebuffer().pixels, lent.data());
  EXPECT_EQ(tk::ToBitmap(form.Framebuffer()), before) << "the frame so far is copied in";

  button->SetLeft(100);
  form.Paint();
  // Row 30, column 110 is ten pixels into the button on both axes, inside the glyph's black
  // surround and so red. Column 204 below lies in the spare part of the same row.
  EXPECT_EQ(lent[static_cast<std::size_t>(30) * kStride + 110], tk::clRed) << "painted into the lent memory";
  EXPECT_EQ(lent[static_cast<std::size_t>(30) * kStride + 204], kUnused) << "nothing past the row's width";
  const tk::Bitmap moved = tk::ToBitmap(form.Framebuffer());

  form.ReturnFramebuffer();
  EXPECT_FALSE(form.FramebufferLent());
  EXPECT_NE(form.Framebuffer().pixels, lent.data());
  EXPECT_EQ(tk::ToBitmap(form.Framebuffer()), moved);
  // Taken after the memory is given back, so any later write into it shows as a difference.
  const std::vector<tk::Color> left_behind = lent;
  button->SetLeft(140);
  form.Paint();
  EXPECT_EQ(lent, left_behind) << "painted into memory that was given back";
  // A full repaint, not just the moved button's area, must go to the form's own memory as well.
  form.InvalidateAll();
  form.Paint();
  EXPECT_EQ(tk::ToBitmap(form.Framebuffer()).At(150, 30), tk::clRed);
}

class FocusTest : public ::testing::Test {
 protected:
  // The display with the higher TabOrder is added first, so a form that went by the order of
  // adding would focus the wrong one.
  FocusTest() {
    second = form.Add<tk::Edit>(nullptr, tk::Rect{10, 60, 97, 22});
    second->TabOrder = 1;
    first = form.Add<tk::Edit>(nullptr, tk::Rect{10, 10, 97, 22});
    first->TabOrder = 0;
    form.Paint();
  }
  // Paints first so that a blink or a change of focus has reached the pixels, then samples the
  // caret's left column at half its height. It needs CaretRect to hold a value, even for a display
  // without the focus, and nothing else white at that point.
  bool CaretVisibleIn(tk::Edit* edit) {
    form.Paint();
    const tk::Rect c = *edit->CaretRect();
    return form.Framebuffer().At(c.left, c.top + c.height / 2) == tk::clWhite;
  }
  TestForm form;
  tk::Edit* first;
  tk::Edit* second;
};

TEST_F(FocusTest, FirstActivationFocusesTheFirstDisplayWithABlinkingCaret) {
  EXPECT_EQ(form.Focused(), nullptr);
  form.SetActive(true);
  EXPECT_EQ(form.Focused(), first);
  EXPECT_TRUE(CaretVisibleIn(first));
  // One blink time turns the caret dark and a second lights it again, so a full cycle takes two.
  form.AdvanceBy(Ms(tk::Form::kCaretBlinkMs));
  EXPECT_FALSE(CaretVisibleIn(first));
  form.AdvanceBy(Ms(tk::Form::kCaretBlinkMs));
  EXPECT_TRUE(CaretVisibleIn(first));
  form.SetActive(false);
  // Losing activation hides the caret with no beat passing; the focus is back on the same display
  // once the form is active again.
  EXPECT_FALSE(CaretVisibleIn(first));
  form.SetActive(true);
  EXPECT_EQ(form.Focused(), first);
}

TEST_F(FocusTest, TabWalksTheDisplaysAndTypingChangesNothing) {
  form.SetActive(true);
  first->SetText("abc");
  form.KeyDown(tk::Key::Tab, false);
  EXPECT_EQ(form.Focused(), second);
  EXPECT_TRUE(CaretVisibleIn(second));
  EXPECT_FALSE(CaretVisibleIn(first));
  // The second display is the last in tab order, so this step has to wrap round to the first.
  form.KeyDown(tk::Key::Tab, false);
  EXPECT_EQ(form.Focused(), first);
  form.KeyDown(tk::Key::Tab, true);
  EXPECT_EQ(form.Focused(), second);
  form.KeyDown(tk::Key::Other, false);
  EXPECT_EQ(form.Focused(), second);
  EXPECT_EQ(first->Text(), "abc");
}

class HintAndCursorTest : public ::testing::Test {
 protected:
  // One button has a hint and the hand cursor, the other neither, so moving between them shows
  // both cases. The Paint leaves a complete frame for tests that compare with it later.
  HintAndCursorTest() {
    start = form.Add<tk::SpeedButton>(nullptr, tk::Rect{140, 100, 48, 48});
    start->Hint = "Старт";
    start->ShowHint = true;
    start->SetCursor(tk::crHandPoint);
    plain = form.Add<tk::SpeedButton>(nullptr, tk::Rect{10, 10, 32, 32});
    form.Paint();
  }
  TestForm form;
  tk::SpeedButton* start;
  tk::SpeedButton* plain;
};

TEST_F(HintAndCursorTest, TooltipComesAfterThePauseBelowThePointerAndGoesAway) {
  form.MouseMove({150, 120});
  // The 1 taken off is a beat, not a millisecond: this stops on the last beat before the tooltip
  // is due, and the single beat after it must bring it up.
  form.AdvanceBy(Ms(tk::Form::kHintPauseMs) - 1);
  EXPECT_FALSE(form.HintShown());
  EXPECT_TRUE(form.tooltip.shown.empty());
  form.AdvanceBy(1);
  ASSERT_TRUE(form.HintShown());
  EXPECT_EQ(form.HintText(), "Старт");
  ASSERT_EQ(form.tooltip.shown.size(), 1u);
  EXPECT_TRUE(form.tooltip.up);
  EXPECT_EQ(form.tooltip.shown[0].text, "Старт");
  // Its own window, below the pointer, may reach past the client area (150 rows here).
  const tk::Point at = form.tooltip.shown[0].at;
  EXPECT_EQ(at.x, 150);
  EXPECT_GT(at.y, 120 + 16) << "clear of the pointer's image";
  EXPECT_EQ(at, form.HintAt());
  form.Paint();
  // The tooltip may start below the last row, so the sampled row is held to the client area to
  // keep the read inside the framebuffer.
  EXPECT_NE(form.Framebuffer().At(at.x + 1, std::min(at.y + 1, form.ClientHeight() - 1)), tk::clInfoBk)
      << "nothing of it is drawn into the game's own picture";
  form.AdvanceBy(Ms(tk::Form::kHintHidePauseMs));
  EXPECT_FALSE(form.HintShown());
  EXPECT_FALSE(form.tooltip.up);
  form.AdvanceBy(Ms(5000));
  EXPECT_FALSE(form.HintShown()) << "it does not come back while the pointer stays";
  EXPECT_EQ(form.tooltip.shown.size(), 1u);
}

TEST_F(HintAndCursorTest, WithoutTooltipWindowsTheFormDrawsTheTooltipInsideItsClientArea) {
  form.tooltip.own_window = false;
  const tk::Bitmap before = tk::ToBitmap(form.Framebuffer());
  // Near the bottom right corner: there is no room below the pointer or to its right.
  form.MouseMove({180, 140});
  form.AdvanceBy(Ms(tk::Form::kHintPauseMs));
  ASSERT_TRUE(form.HintShown());
  EXPECT_TRUE(form.tooltip.shown.empty()) << "nothing is handed to a window that is not there";
  form.Paint();
  const tk::ConstPixelView shown = form.Framebuffer();
  // The bounds start inside out, so the first matching pixel sets all four; right still at -1
  // afterwards means the fill was not found.
  int left = shown.width, top = shown.height, right = -1, bottom = -1;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      if (shown.At(x, y) != tk::clInfoBk) continue;
      left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    }
  }
  ASSERT_GE(right, 0) << "the tooltip's fill is in the picture";
  EXPECT_LT(bottom, 140) << "above the pointer, as there is no room below it";
  // The fill may reach column 198 at most, which leaves column 199 for the outline one pixel
  // further out.
  EXPECT_LT(right, form.ClientWidth() - 1) << "its black outline stays inside the client area";
  EXPECT_GT(right - left, 10) << "wide enough for its text";
  form.AdvanceBy(Ms(tk::Form::kHintHidePauseMs));
  EXPECT_FALSE(form.HintShown());
  form.Paint();
  EXPECT_EQ(tk::ToBitmap(form.Framebuffer()), before) << "gone without a trace";
}

TEST_F(HintAndCursorTest, APressOrLeavingPutsTheTooltipAway) {
  form.MouseMove({150, 120});
  form.AdvanceBy(Ms(600));
  ASSERT_TRUE(form.HintShown());
  form.MouseDown(MouseButton::Left, {150, 120});
  EXPECT_FALSE(form.HintShown());
  EXPECT_FALSE(form.tooltip.up);
  form.MouseUp(MouseButton::Left, {150, 120});
  // Leaving the button and coming back starts a new pause; after a press the pointer has to do
  // this before the hint is expected again.
  form.MouseMove({20, 20});
  form.MouseMove({150, 120});
  form.AdvanceBy(Ms(600));
  EXPECT_TRUE(form.HintShown());
  form.MouseLeave();
  EXPECT_FALSE(form.HintShown());
  EXPECT_FALSE(form.tooltip.up);
  form.MouseMove({20, 20});
  form.AdvanceBy(Ms(1000));
  EXPECT_FALSE(form.HintShown()) << "a control without a hint shows none";
}

TEST_F(HintAndCursorTest, HandOverItsButtonArrowElsewhereScreenCursorEverywhere) {
  form.MouseMove({150, 120});
  EXPECT_EQ(form.cursors.Current(), tk::crHandPoint);
  form.MouseMove({20, 20});
  EXPECT_EQ(form.cursors.Current(), tk::crArrow);
  form.MouseMove({150, 120});
  start->SetEnabled(false);
  // No mouse move comes between disabling the button and this check, so the form has to update the
  // cursor by itself.
  EXPECT_EQ(form.cursors.Current(), tk::crArrow) << "a disabled button shows no cursor of its own";
  start->SetEnabled(true);
  form.MouseMove({151, 120});
  EXPECT_EQ(form.cursors.Current(), tk::crHandPoint);
  ASSERT_TRUE(form.RegisterCursor(100, tk::CursorImage{32, 32, 0, 0, {}, {}}));
  // A screen cursor overrides what the controls ask for, so crossing from one button to the other
  // below still leaves 100 showing.
  form.SetScreenCursor(100);
  EXPECT_EQ(form.cursors.Current(), 100);
  form.MouseMove({20, 20});
  form.MouseMove({150, 120});
  EXPECT_EQ(form.cursors.Current(), 100);
  // The recorder adds an entry for each Show, even a repeated one, so an unchanged count proves
  // that no call was made.
  const size_t calls = form.cursors.shown.size();
  form.MouseMove({152, 121});
  EXPECT_EQ(form.cursors.shown.size(), calls) << "the cursor is set only when it changes";
}

TEST_F(HintAndCursorTest, AChangedCursorShowsAtOnceUnderThePointerOrAPress) {
  form.MouseMove({150, 120});
  start->SetCursor(tk::crArrow);
  EXPECT_EQ(form.cursors.Current(), tk::crArrow);
  form.MouseDown(MouseButton::Left, {150, 120});
  form.MouseMove({20, 20});  // the press holds the mouse: still the button's cursor
  start->SetCursor(tk::crHandPoint);
  EXPECT_EQ(form.cursors.Current(), tk::crHandPoint);
  // The release ends the button's hold on the mouse while the pointer is over the plain one, so
  // the arrow returns without another move.
  form.MouseUp(MouseButton::Left, {20, 20});
  EXPECT_EQ(form.cursors.Current(), tk::crArrow);
  const size_t calls = form.cursors.shown.size();
  start->SetCursor(tk::crArrow);  // not under the pointer
  EXPECT_EQ(form.cursors.shown.size(), calls);
}

}  // namespace
