// The Win32 window made from a form's design: its client size, frame, caption and the
// mouse it hands to the form. Needs a display (wine on an X server).
#include <gtest/gtest.h>

#include "platform/win32/wide.h"
#include "platform/win32/win32_cursors.h"
#include "platform/win32/win32_tooltip.h"
#include "platform/win32/window.h"
#include "tests/support/test_form.h"
#include "toolkit/speed_button.h"

namespace {

// Builds a real window over a test form with one button, sends it window messages and checks what
// reaches the form. Mouse positions are written in design units and scaled by At, so the tests
// hold at any whole scale.
class Win32WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.Caption = "Kavix  \xD0\xA2\xD0\xB5\xD1\x81\xD1\x82";  // "Kavix  Тест"
    form_.Position = {40, 30};
    button_ = form_.Add<tk::SpeedButton>(nullptr, tk::Rect{20, 20, 32, 32});
    button_->OnClick = [this] { ++clicks_; };
    window_ = std::make_unique<platform::Window>(form_, cursors_, tooltip_);
  }
  // Client pixels packed as mouse messages carry them: at scale 2, design point (30, 30) is sent
  // as (60, 60).
  LPARAM At(int x, int y) const { return MAKELPARAM(x * window_->Scale(), y * window_->Scale()); }

  kavix_test::TestForm form_;
  platform::Win32Cursors cursors_;
  platform::Win32Tooltip tooltip_;
  // Built from references to the form, cursors and tooltip, so it is declared after them and
  // destroyed before them.
  std::unique_ptr<platform::Window> window_;
  tk::SpeedButton* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(Win32WindowTest, HasTheDesignsClientSizeCaptionAndAFixedFrameWithoutMaximise) {
  ASSERT_TRUE(window_->Ok()) << window_->Error();
  RECT client{};
  GetClientRect(window_->Handle(), &client);
  // A client rectangle starts at (0, 0), so right and bottom are its width and height.
  EXPECT_EQ(client.right, form_.ClientWidth() * window_->Scale());
  EXPECT_EQ(client.bottom, form_.ClientHeight() * window_->Scale());
  const LONG_PTR style = GetWindowLongPtrW(window_->Handle(), GWL_STYLE);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  wchar_t caption[64] = {};
  GetWindowTextW(window_->Handle(), caption, 64);
  EXPECT_EQ(platform::Narrow(caption), form_.Caption);
}

TEST_F(Win32WindowTest, APressAndReleaseOnAButtonClickItAndAReleaseOutsideDoesNot) {
  ASSERT_TRUE(window_->Ok());
  const HWND hwnd = window_->Handle();
  // SendMessageW returns only after the window procedure has handled the message, so the effects
  // can be checked at once without a message loop.
  SendMessageW(hwnd, WM_MOUSEMOVE, 0, At(30, 30));
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(30, 30));
  // The press captures the button, and the click counts only at the release, here one unit away
  // but still on it.
  EXPECT_EQ(form_.Captured(), button_);
  SendMessageW(hwnd, WM_LBUTTONUP, 0, At(31, 31));
  EXPECT_EQ(clicks_, 1);

  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(30, 30));
  // (100, 100) is off the button, so this release ends the press and the count stays at 1.
  SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, At(100, 100));
  SendMessageW(hwnd, WM_LBUTTONUP, 0, At(100, 100));
  EXPECT_EQ(clicks_, 1);
  // The right button clicks nothing.
  SendMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, At(30, 30));
  SendMessageW(hwnd, WM_RBUTTONUP, 0, At(30, 30));
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(form_.Captured(), nullptr);
}

TEST_F(Win32WindowTest, ClosingTheWindowEndsTheLoopWithStatusZero) {
  ASSERT_TRUE(window_->Ok());
  SendMessageW(window_->Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(window_->Closed());
  MSG message{};
  // The filter looks for WM_QUIT alone, and PM_REMOVE takes it off the thread's queue, so it
  // cannot end a later message loop on this thread. Its wParam is the exit status.
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 0u);
}

}  // namespace
