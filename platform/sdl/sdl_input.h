// SDL events into toolkit input, and the SDL desktop's waiter for the beat loop.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/beat_loop.h"
#include "platform/sdl/input_wait.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/window.h"
#include "toolkit/form.h"

union SDL_Event;

namespace platform {

// What the translation keeps between events.
struct InputState {
  int buttons_held = 0;  // while any is held the mouse is captured
  WindowScale scale;     // how mouse positions map onto the design's pixels
};

// Hands one SDL event to the form as toolkit input. Returns false when the window has
// been closed and the program should end.
bool HandleEvent(const SDL_Event& event, tk::Form& form, InputState& input);

// The SDL desktop's side of the beat loop: the monotonic clock, the sleep until the next
// beat or input (InputWait), and the pending events handed to the form. After a batch
// with news of the window it lets the window settle its position; after an output's new
// scale it lets the window follow it, maps the mouse anew and calls rescaled. A quit that
// comes of the display going away (as the driver tells it) is told with tell and ends the
// game with status 1.
class SdlWaiter : public BeatWaiter {
 public:
  // sound, when given, hears that SDL lost an audio device (it looks on its own thread).
  explicit SdlWaiter(Window& window, std::function<void(const std::string&)> tell = {},
                     std::function<void()> rescaled = {}, SdlSound* sound = nullptr);
  std::int64_t NowNs() override;
  bool Wait(std::optional<std::int64_t> deadline_ns) override;
  std::optional<int> HandInInput(tk::Form& form) override;

 private:
  Window& window_;
  std::function<void(const std::string&)> tell_;
  std::function<void()> rescaled_;
  SdlSound* sound_;
  InputState input_;
  InputWait wait_;
};

}  // namespace platform
