// The translation of SDL events into toolkit input, and the SDL desktop's waiter.
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include <chrono>
#include <utility>

#include "platform/posix/quit_signal.h"
#include "platform/posix/short_turns.h"
#include "platform/sdl/input_wait.h"
#include "platform/sdl/sdl_tooltip.h"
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

SdlWaiter::SdlWaiter(Window& window, std::function<void(const std::string&)> tell, std::function<void()> rescaled,
                     SdlSound* sound)
    : window_(window),
      tell_(std::move(tell)),
      rescaled_(std::move(rescaled)),
      sound_(sound),
      wait_(window.Driver().MakeWait()) {
  input_.scale = window.Scale();
  AskForShortTurns();
}

std::int64_t SdlWaiter::NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool SdlWaiter::Wait(std::optional<std::int64_t> deadline_ns) {
  using Steady = std::chrono::steady_clock;
  if (QuitSignalled()) return true;
  if (!deadline_ns) return wait_.Wait(std::nullopt);
  return wait_.Wait(Steady::time_point(std::chrono::duration_cast<Steady::duration>(std::chrono::nanoseconds(*deadline_ns))));
}

std::optional<int> SdlWaiter::HandInInput(tk::Form& form) {
  if (QuitSignalled()) return 0;
  SDL_Event event;
  bool window_news = false;
  while (SDL_PollEvent(&event)) {
    if (!HandleEvent(event, form, input_)) {
      // SDL's pump says quit when the display has gone: that is no player's choice.
      const std::optional<std::string> lost = window_.Driver().LostDisplay();
      if (!lost) return 0;
      if (tell_) tell_(*lost);
      return 1;
    }
    if (event.type == SDL_AUDIODEVICEREMOVED && event.adevice.iscapture == 0 && sound_ != nullptr) {
      sound_->DeviceRemoved();
    }
    window_news = window_news || event.type == SDL_WINDOWEVENT;
  }
  if (window_.FollowOutputScale(form)) {
    input_.scale = window_.Scale();
    if (rescaled_) rescaled_();
  }
  // The frame's size comes with the window manager's news; asking for it costs a round
  // trip to the display, so only then.
  if (window_news) window_.SettlePosition();
  return std::nullopt;
}

}  // namespace platform
