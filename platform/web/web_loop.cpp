// The page's loop and the translation of the canvas's events into toolkit input. The
// JS side (kavix_web.js) calls the kavix_* entries below; each is one wake of the shared
// beat loop (platform/beat_loop.h), and a deadline-corrected timer brings the beats.
#include "platform/web/web_loop.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/beat_loop.h"
#include "platform/beat_time.h"
#include "platform/web/canvas_present.h"
#include "platform/web/web_bridge.h"

namespace platform {
namespace {

// The page's clock: milliseconds since it loaded, with fractions.
class PageClock : public BeatClock {
 public:
  std::int64_t NowNs() override { return static_cast<std::int64_t>(emscripten_get_now() * 1e6); }
};

// The canvas as the loop's window: the frame, then the tooltip where the pointer is.
class CanvasWindow : public GameWindow {
 public:
  explicit CanvasWindow(WebTooltip& tooltip) : tooltip_(tooltip) {}
  bool Present(tk::Form& form) override {
    presenter.Present(form);
    tooltip_.Follow(form, pointer_in, pointer, buttons_held > 0);
    return true;
  }
  std::string Error() const override { return std::string(); }

  CanvasPresenter presenter;
  bool pointer_in = false;
  tk::Point pointer;
  int buttons_held = 0;

 private:
  WebTooltip& tooltip_;
};

struct Loop {
  tk::Form* form = nullptr;
  std::unique_ptr<CanvasWindow> window;
  PageClock clock;
  std::unique_ptr<BeatLoop> beats;
  long timer = 0;  // the pending beat timer, 0 when none
};

Loop& TheLoop() {
  static Loop loop;
  return loop;
}

void OnBeatTimer(void*);

// Arms the one timer for the next beat whose ticks may show. Its delay is measured from
// the loop's start every time, so a late wake-up shortens the next wait instead of
// drifting the beat: a fixed 15 or 16 ms interval would run the game at 66.7 or 62.5 Hz.
void Reschedule(Loop& loop) {
  if (loop.timer != 0) emscripten_clear_timeout(loop.timer);
  loop.timer = 0;
  const int wait = WaitTimeoutMs(loop.beats->PlanWake(), loop.clock.NowNs());
  if (wait == kWaitForever) return;  // nothing due: input alone wakes the game
  loop.timer = emscripten_set_timeout(OnBeatTimer, wait, nullptr);
}

// One wake: the beat it belongs to, the input (if any), the beat's ticks, the frame, the
// next wake. A wake beyond the planned one was a stall (a throttled background tab):
// those ticks come once, and the game slows as a stalled process does.
template <typename Input>
void Wake(Input&& input) {
  Loop& loop = TheLoop();
  const tk::Beat beat = loop.beats->BeginWake();
  input(loop);
  loop.beats->EndWake(beat);
  Reschedule(loop);
}

void OnBeatTimer(void*) {
  TheLoop().timer = 0;
  Wake([](Loop&) {});
}

std::optional<tk::MouseButton> ToolkitButton(int dom_button) {
  switch (dom_button) {
    case 0: return tk::MouseButton::Left;
    case 1: return tk::MouseButton::Middle;
    case 2: return tk::MouseButton::Right;
    default: return std::nullopt;  // back and forward mean nothing to the game
  }
}

// A pointer event's point in the playfield; it is also where the pointer now is.
tk::Point Playfield(Loop& loop, double css_x, double css_y) {
  CanvasWindow& w = *loop.window;
  w.pointer = w.presenter.ToPlayfield(css_x, css_y);
  w.pointer_in = tk::Rect{0, 0, loop.form->ClientWidth(), loop.form->ClientHeight()}.Contains(w.pointer);
  return w.pointer;
}

}  // namespace

void StartLoop(tk::Form& form, WebTooltip& tooltip) {
  Loop& loop = TheLoop();
  loop.window = std::make_unique<CanvasWindow>(tooltip);
  loop.window->presenter.Attach(form);
  loop.beats = std::make_unique<BeatLoop>(form, *loop.window, loop.clock);
  loop.beats->Start();
  // The page's events reach the game from here on.
  loop.form = &form;
  Reschedule(loop);
  if (kavix_web_has_focus() != 0) Wake([](Loop& l) { l.form->SetActive(true); });
}

}  // namespace platform

// Entries for the page's event handlers, in CSS pixels relative to the canvas.
extern "C" {

EMSCRIPTEN_KEEPALIVE void kavix_pointer_move(double x, double y) {
  if (platform::TheLoop().form == nullptr) return;
  platform::Wake([&](platform::Loop& loop) { loop.form->MouseMove(platform::Playfield(loop, x, y)); });
}

EMSCRIPTEN_KEEPALIVE void kavix_pointer_down(int button, double x, double y) {
  const auto b = platform::ToolkitButton(button);
  if (platform::TheLoop().form == nullptr || !b) return;
  platform::Wake([&](platform::Loop& loop) {
    ++loop.window->buttons_held;
    loop.form->MouseDown(*b, platform::Playfield(loop, x, y));
  });
}

// Comes wherever the pointer is: the page holds the mouse for the canvas while a button
// is down, as the desktop's capture does.
EMSCRIPTEN_KEEPALIVE void kavix_pointer_up(int button, double x, double y) {
  const auto b = platform::ToolkitButton(button);
  platform::Loop& held = platform::TheLoop();
  if (held.form == nullptr || !b || held.window->buttons_held == 0) return;  // its press was elsewhere
  platform::Wake([&](platform::Loop& loop) {
    loop.form->MouseUp(*b, platform::Playfield(loop, x, y));
    if (--loop.window->buttons_held == 0 && !loop.window->pointer_in) loop.form->MouseLeave();
  });
}

EMSCRIPTEN_KEEPALIVE void kavix_pointer_leave() {
  platform::Loop& held = platform::TheLoop();
  if (held.form == nullptr || held.window->buttons_held > 0) return;  // held: the release settles it
  platform::Wake([](platform::Loop& loop) {
    loop.window->pointer_in = false;
    loop.form->MouseLeave();
  });
}

EMSCRIPTEN_KEEPALIVE void kavix_key_down(int tab, int shift) {
  if (platform::TheLoop().form == nullptr) return;
  platform::Wake([&](platform::Loop& loop) { loop.form->KeyDown(tab != 0 ? tk::Key::Tab : tk::Key::Other, shift != 0); });
}

EMSCRIPTEN_KEEPALIVE void kavix_focus(int active) {
  if (platform::TheLoop().form == nullptr) return;
  platform::Wake([&](platform::Loop& loop) { loop.form->SetActive(active != 0); });
}

// The screen as the page sees it (at the start, on another screen, the page zoomed or
// its view resized): the whole factor is chosen again.
EMSCRIPTEN_KEEPALIVE void kavix_screen(double device_pixel_ratio, double view_width, double view_height) {
  platform::Loop& loop = platform::TheLoop();
  if (loop.form == nullptr) return;
  loop.window->presenter.SetScreen(device_pixel_ratio, view_width, view_height);
}

}  // extern "C"
