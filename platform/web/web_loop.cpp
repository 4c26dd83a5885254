// The page's loop and the translation of the canvas's events into toolkit input. The
// JS side (kavix_web.js) calls the kavix_* entries below; each runs one batch: the
// unseen ticks slept through, the input, the beat's due ticks, then the drawing of what
// changed.
#include "platform/web/web_loop.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/beat_time.h"
#include "platform/web/canvas_present.h"
#include "platform/web/web_bridge.h"

namespace platform {
namespace {

struct Loop {
  tk::Form* form = nullptr;
  WebTooltip* tooltip = nullptr;
  bool pointer_in = false;
  tk::Point pointer;
  tk::Beat origin = 0;
  double start_ms = 0;
  long timer = 0;  // the pending beat timer, 0 when none
  std::optional<tk::Beat> planned;  // the beat the page went to sleep for
  int buttons_held = 0;
  CanvasPresenter presenter;
};

Loop& TheLoop() {
  static Loop loop;
  return loop;
}

std::int64_t ElapsedMs(const Loop& loop) {
  return static_cast<std::int64_t>(std::floor(emscripten_get_now() - loop.start_ms));
}

void OnBeatTimer(void*);

// Arms the one timer for the next beat whose ticks may show. Its delay is measured from
// the loop's start every time, so a late wake-up shortens the next wait instead of
// drifting the beat: a fixed 15 or 16 ms interval would run the game at 66.7 or 62.5 Hz.
void Reschedule(Loop& loop) {
  if (loop.timer != 0) emscripten_clear_timeout(loop.timer);
  loop.timer = 0;
  loop.planned = loop.form->NextWake();
  const int wait = WaitTimeoutMs(loop.origin, loop.planned, ElapsedMs(loop));
  if (wait == kWaitForever) return;  // nothing due: input alone wakes the game
  loop.timer = emscripten_set_timeout(OnBeatTimer, wait, nullptr);
}

// A batch begins: the beat it belongs to, after the unseen ticks slept through before it
// have run as if woken for. Beyond the planned wake it was a stall (a throttled
// background tab): those ticks come once, at the beat's Tick, and the game slows as a
// stalled process does.
tk::Beat Begin() {
  Loop& loop = TheLoop();
  const tk::Beat beat = BeatAt(loop.origin, ElapsedMs(loop));
  loop.form->CatchUp(beat, loop.planned);
  return beat;
}

// The batch ends: the beat's due ticks, the frame, the tooltip, the next wake.
void Settle(tk::Beat beat) {
  Loop& loop = TheLoop();
  loop.form->Tick(beat);
  loop.presenter.Present(*loop.form);
  loop.tooltip->Follow(*loop.form, loop.pointer_in, loop.pointer, loop.buttons_held > 0);
  Reschedule(loop);
}

void OnBeatTimer(void*) {
  TheLoop().timer = 0;
  Settle(Begin());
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
tk::Point Playfield(double css_x, double css_y) {
  Loop& loop = TheLoop();
  loop.pointer = loop.presenter.ToPlayfield(css_x, css_y);
  loop.pointer_in = tk::Rect{0, 0, loop.form->ClientWidth(), loop.form->ClientHeight()}.Contains(loop.pointer);
  return loop.pointer;
}

}  // namespace

void StartLoop(tk::Form& form, WebTooltip& tooltip) {
  Loop& loop = TheLoop();
  loop.form = &form;
  loop.tooltip = &tooltip;
  loop.origin = form.Now();
  loop.start_ms = emscripten_get_now();
  loop.presenter.Attach(form);
  form.InvalidateAll();
  // The clocks the form started count from the loop's first beat.
  Settle(loop.origin);
}

}  // namespace platform

// Entries for the page's event handlers, in CSS pixels relative to the canvas.
extern "C" {

EMSCRIPTEN_KEEPALIVE void kavix_pointer_move(double x, double y) {
  platform::Loop& loop = platform::TheLoop();
  if (loop.form == nullptr) return;
  const tk::Beat beat = platform::Begin();
  loop.form->MouseMove(platform::Playfield(x, y));
  platform::Settle(beat);
}

EMSCRIPTEN_KEEPALIVE void kavix_pointer_down(int button, double x, double y) {
  platform::Loop& loop = platform::TheLoop();
  const auto b = platform::ToolkitButton(button);
  if (loop.form == nullptr || !b) return;
  const tk::Beat beat = platform::Begin();
  ++loop.buttons_held;
  loop.form->MouseDown(*b, platform::Playfield(x, y));
  platform::Settle(beat);
}

// Comes wherever the pointer is: the page holds the mouse for the canvas while a button
// is down, as the desktop's capture does.
EMSCRIPTEN_KEEPALIVE void kavix_pointer_up(int button, double x, double y) {
  platform::Loop& loop = platform::TheLoop();
  const auto b = platform::ToolkitButton(button);
  if (loop.form == nullptr || !b || loop.buttons_held == 0) return;  // its press was elsewhere
  const tk::Beat beat = platform::Begin();
  loop.form->MouseUp(*b, platform::Playfield(x, y));
  if (--loop.buttons_held == 0 && !loop.pointer_in) loop.form->MouseLeave();
  platform::Settle(beat);
}

EMSCRIPTEN_KEEPALIVE void kavix_pointer_leave() {
  platform::Loop& loop = platform::TheLoop();
  if (loop.form == nullptr || loop.buttons_held > 0) return;  // held: the release settles it
  const tk::Beat beat = platform::Begin();
  loop.pointer_in = false;
  loop.form->MouseLeave();
  platform::Settle(beat);
}

EMSCRIPTEN_KEEPALIVE void kavix_key_down(int tab, int shift) {
  platform::Loop& loop = platform::TheLoop();
  if (loop.form == nullptr) return;
  const tk::Beat beat = platform::Begin();
  loop.form->KeyDown(tab != 0 ? tk::Key::Tab : tk::Key::Other, shift != 0);
  platform::Settle(beat);
}

EMSCRIPTEN_KEEPALIVE void kavix_focus(int active) {
  platform::Loop& loop = platform::TheLoop();
  if (loop.form == nullptr) return;
  const tk::Beat beat = platform::Begin();
  loop.form->SetActive(active != 0);
  platform::Settle(beat);
}

// The screen as the page sees it (at the start, on another screen, the page zoomed or
// its view resized): the whole factor is chosen again.
EMSCRIPTEN_KEEPALIVE void kavix_screen(double device_pixel_ratio, double view_width, double view_height) {
  platform::Loop& loop = platform::TheLoop();
  if (loop.form == nullptr) return;
  loop.presenter.SetScreen(device_pixel_ratio, view_width, view_height);
}

}  // extern "C"
