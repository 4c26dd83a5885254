// The message loop and the translation of SDL events into toolkit input.
#include "platform/sdl/event_loop.h"

#include <SDL.h>

#include <chrono>

#include <cstdio>

#include "platform/beat_time.h"
#include "platform/sdl/input_wait.h"
#include "platform/sdl/sdl_tooltip.h"
#include "platform/sdl/short_turns.h"
#include "platform/sdl/window.h"

namespace platform {
namespace {

std::optional<tk::MouseButton> ToolkitButton(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return tk::MouseButton::Left;
    case SDL_BUTTON_MIDDLE: return tk::MouseButton::Middle;
    case SDL_BUTTON_RIGHT: return tk::MouseButton::Right;
    default: return std::nullopt;  // side buttons mean nothing to the game
  }
}

void HandleButton(const SDL_MouseButtonEvent& e, tk::Form& form, InputState& input) {
  const auto button = ToolkitButton(e.button);
  if (!button) return;
  const tk::Point p = input.scale.ToDesign(e.x, e.y);
  if (e.type == SDL_MOUSEBUTTONDOWN) {
    // Hold the mouse so that a release outside the window still reaches the button.
    if (input.buttons_held++ == 0) SDL_CaptureMouse(SDL_TRUE);
    form.MouseDown(*button, p);
    return;
  }
  if (input.buttons_held == 0) return;  // its press went to another window
  form.MouseUp(*button, p);
  if (--input.buttons_held == 0) {
    SDL_CaptureMouse(SDL_FALSE);
    // SDL reports no leaving while the mouse is held, and none after a release outside.
    if (!tk::Rect{0, 0, form.ClientWidth(), form.ClientHeight()}.Contains(p)) form.MouseLeave();
  }
}

void HandleWindowEvent(const SDL_WindowEvent& e, tk::Form& form) {
  switch (e.event) {
    case SDL_WINDOWEVENT_LEAVE: form.MouseLeave(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: form.SetActive(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: form.SetActive(false); break;
    // The window's pixels are gone or stale: draw everything again.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: form.InvalidateAll(); break;
    default: break;
  }
}

}  // namespace

bool HandleEvent(const SDL_Event& event, tk::Form& form, InputState& input) {
  if (TooltipEvent(event)) return true;
  switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      HandleWindowEvent(event.window, form);
      return true;
    case SDL_MOUSEMOTION: form.MouseMove(input.scale.ToDesign(event.motion.x, event.motion.y)); return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleButton(event.button, form, input); return true;
    case SDL_KEYDOWN: {
      const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
      form.KeyDown(event.key.keysym.sym == SDLK_TAB ? tk::Key::Tab : tk::Key::Other, shift);
      return true;
    }
    default: return true;
  }
}

int Run(tk::Form& form, Window& window, BeatTrace trace) {
  // Beats count from here; the form's clock may already stand past 0.
  const tk::Beat origin = form.Now();
  using Steady = std::chrono::steady_clock;
  const Steady::time_point start = Steady::now();
  const auto elapsed = [start] {
    return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - start).count());
  };
  AskForShortTurns();
  InputState input_state;
  input_state.scale = window.Scale();
  InputWait waiter(window.Handle());
  form.Tick(origin);  // the clocks the form started count from the loop's first beat
  form.InvalidateAll();
  // A window that cannot show its first frame would leave the player with nothing at all.
  if (!window.Present(form)) {
    std::fprintf(stderr, "kavix: cannot show the window: %s\n", window.Error().c_str());
    return 1;
  }
  for (;;) {
    // Sleep until the next due beat or the next event. A stall is not made up here: the
    // clock ticks each due timer once, however many beats have gone by.
    // Ticks that change nothing in view (targets drifting out of sight) wake nobody: they
    // run at the next wake-up, before its input, with the same draws in the same order.
    // The wake-up falls on the very millisecond the beat begins, not up to one later as
    // a sleep counted in whole milliseconds from a clock read in them would have it.
    const std::optional<tk::Beat> wake = form.NextWake();
    const std::int64_t now_ms = elapsed();
    const int timeout = WaitTimeoutMs(origin, wake, now_ms);
    const std::optional<Steady::time_point> until =
        timeout == kWaitForever ? std::nullopt
                                : std::optional<Steady::time_point>(start + std::chrono::milliseconds(now_ms + timeout));
    const bool input = timeout == 0 || waiter.Wait(until);
    // The beat this wake belongs to: the unseen beats before it, its input, its ticks.
    const tk::Beat beat = BeatAt(origin, elapsed());
    form.CatchUp(beat, wake);
    SDL_Event event;
    bool window_news = false;
    while (input && SDL_PollEvent(&event)) {
      if (!HandleEvent(event, form, input_state)) return 0;
      window_news = window_news || event.type == SDL_WINDOWEVENT;
    }
    // The frame's size comes with the window manager's news; asking for it costs a round
    // trip to the display, so only then.
    if (window_news) window.SettlePosition();
    form.Tick(beat);
    if (trace != nullptr) {
      trace(beat, std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch()).count());
    }
    window.Present(form);
  }
}

}  // namespace platform
