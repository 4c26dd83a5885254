// SDL events as toolkit input: which press reaches which control, the mouse held across a
// release outside, focus and Tab, repainting after exposure, and the two ways to quit.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sdl/sdl_input.h"
#include "tests/support/fonts.h"
#include "tests/support/recording_ports.h"
#include "toolkit/form.h"

namespace {

using platform::HandleEvent;
using platform::InputState;

// A control that writes down every hook the form calls on it.
class Probe : public tk::Control {
 public:
  // The log is held by reference, so both probes of a test write into one list and the order of
  // hooks across controls can be compared.
  Probe(tk::Form& form, tk::Control* parent, tk::Rect bounds, std::vector<std::string>& log, std::string name)
      : Control(form, parent, bounds, true), log_(log), name_(std::move(name)) {}
  void Paint(tk::Canvas&, tk::Point) override {}
  void MouseDown(tk::Point p) override { Note("down", p); }
  void MouseMove(tk::Point p) override { Note("move", p); }
  void MouseUp(tk::Point p) override { Note("up", p); }
  void MouseEnter() override { log_.push_back(name_ + " enter"); }
  void MouseLeave() override { log_.push_back(name_ + " leave"); }
  bool CanFocus() const override { return true; }

 private:
  // Points are written as the form hands them over. A press at 15,16 on the control whose corner
  // is 10,10 gives "first down 15,16", so they count from the window's corner, not the control's.
  void Note(const char* what, tk::Point p) {
    log_.push_back(name_ + " " + what + " " + std::to_string(p.x) + "," + std::to_string(p.y));
  }
  std::vector<std::string>& log_;
  std::string name_;
};

// A form of 100 by 80 with two probes of 20 by 20 side by side: 15,15 falls on the first and 55,15
// on the second. Tests send SDL events through the helpers, then compare the log, the form and
// input_.
class EventTranslation : public testing::Test {
 protected:
  EventTranslation() : form_(kavix_test::Fonts(), cursors_, tooltip_, 100, 80) {
    first_ = form_.Add<Probe>(nullptr, tk::Rect{10, 10, 20, 20}, log_, "first");
    second_ = form_.Add<Probe>(nullptr, tk::Rect{50, 10, 20, 20}, log_, "second");
    // Puts the second probe after the first in the Tab walk.
    second_->TabOrder = 1;
  }

  // The result is the main loop's answer: false ends it, true goes on. input_ lives as long as the
  // test, so held buttons carry over from one event to the next.
  bool Send(const SDL_Event& e) { return HandleEvent(e, form_, input_); }
  bool Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x, e.motion.y = y;
    return Send(e);
  }
  bool Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x, e.button.y = y;
    return Send(e);
  }
  bool Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return Send(e);
  }
  bool Key(SDL_Keycode sym, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return Send(e);
  }

  // The form's constructor takes both of these, so they are declared before form_ and outlive it.
  kavix_test::RecordingCursors cursors_;
  kavix_test::RecordingTooltip tooltip_;
  tk::Form form_;
  std::vector<std::string> log_;
  Probe* first_;
  Probe* second_;
  InputState input_;
};

// The list is compared whole, so an extra hook fails as surely as a missing one. The first motion
// logs only an enter; the motion to -20,200 reaches the probe because the press captured the
// mouse.
TEST_F(EventTranslation, APressAndAReleaseOutsideTheWindowStillReachTheControl) {
  Motion(15, 15);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 15, 16);
  EXPECT_EQ(form_.Captured(), first_);
  EXPECT_EQ(input_.buttons_held, 1);
  Motion(-20, 200);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, -20, 200);
  EXPECT_EQ(input_.buttons_held, 0);
  EXPECT_EQ(form_.Captured(), nullptr);
  // Released outside: the pointer has left, and SDL will not say so itself.
  EXPECT_EQ(log_, (std::vector<std::string>{"first enter", "first down 15,16", "first move -20,200",
                                            "first up -20,200", "first leave"}));
}

// Right and middle presses raise the held count to 2 without capturing a control, and their
// releases bring it back to 0.
TEST_F(EventTranslation, OnlyTheLeftButtonPressesButEveryButtonHoldsTheMouse) {
  const Uint8 buttons[] = {SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  for (Uint8 b : buttons) {
    Button(SDL_MOUSEBUTTONDOWN, b, 15, 15);
    EXPECT_EQ(form_.Captured(), nullptr);
  }
  EXPECT_EQ(input_.buttons_held, 2);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 15, 15);  // side buttons mean nothing
  EXPECT_EQ(input_.buttons_held, 2);
  for (Uint8 b : buttons) Button(SDL_MOUSEBUTTONUP, b, 15, 15);
  EXPECT_EQ(input_.buttons_held, 0);
}

// The count must stay at 0 rather than go below it. Only "up" lines are forbidden, since the
// pointer's arrival may be logged.
TEST_F(EventTranslation, AReleaseWhosePressWentElsewhereIsIgnored) {
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 15, 15);
  EXPECT_EQ(input_.buttons_held, 0);
  for (const std::string& line : log_) EXPECT_EQ(line.find(" up "), std::string::npos) << line;
}

TEST_F(EventTranslation, ADoubleClickArrivesAsTwoPresses) {
  for (int i = 0; i < 2; ++i) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 55, 15);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 55, 15);
  }
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "second down 55,15"), 2);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "second up 55,15"), 2);
}

// The leave comes from the window event alone; no motion outside the control is sent.
TEST_F(EventTranslation, LeavingTheWindowEndsTheHover) {
  Motion(55, 15);
  Window(SDL_WINDOWEVENT_LEAVE);
  EXPECT_EQ(log_, (std::vector<std::string>{"second enter", "second leave"}));
}

TEST_F(EventTranslation, FocusGoesToTheFirstDisplayAndTabWalksBothWays) {
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(form_.Focused(), first_);
  Key(SDLK_a, KMOD_NONE);
  Key(SDLK_RETURN, KMOD_NONE);
  EXPECT_EQ(form_.Focused(), first_);
  Key(SDLK_TAB, KMOD_NONE);
  EXPECT_EQ(form_.Focused(), second_);
  Key(SDLK_TAB, KMOD_LSHIFT);
  EXPECT_EQ(form_.Focused(), first_);
  // With two probes the walk wraps: going back from the first lands on the second. Either Shift
  // key reverses it.
  Key(SDLK_TAB, KMOD_RSHIFT);
  EXPECT_EQ(form_.Focused(), second_);
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(form_.Focused(), second_);  // focus stays where it was; only the caret stops
}

TEST_F(EventTranslation, ExposureAndANewSurfaceRepaintTheWholeWindow) {
  for (Uint8 event : {Uint8{SDL_WINDOWEVENT_EXPOSED}, Uint8{SDL_WINDOWEVENT_SIZE_CHANGED}}) {
    // Painting first clears what was pending, so the single full rectangle below can only come
    // from the event.
    form_.Paint();
    ASSERT_FALSE(form_.NeedsPaint());
    Window(event);
    const std::vector<tk::Rect> painted = form_.Paint();
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0], (tk::Rect{0, 0, 100, 80}));
  }
}

TEST_F(EventTranslation, ClosingTheWindowOrQuittingEndsTheLoopAndNothingElseDoes) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(Send(quit));
  EXPECT_FALSE(Window(SDL_WINDOWEVENT_CLOSE));
  // Hiding or minimizing the window, Escape and an unhandled event type must all keep the loop
  // running.
  EXPECT_TRUE(Window(SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(Window(SDL_WINDOWEVENT_HIDDEN));
  EXPECT_TRUE(Motion(1, 1));
  EXPECT_TRUE(Key(SDLK_ESCAPE, KMOD_NONE));
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  EXPECT_TRUE(Send(wheel));
}

}  // namespace
