// The message loop: real time and SDL events in, clock beats, input and painting out.
#pragma once

#include <cstdint>
#include <optional>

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

// Runs the form until its window is closed; returns the program's exit status: 1, after
// one line on stderr, when the window cannot show the first frame. Each wake-up handles
// every pending event, then the beat's ticks, then draws what changed.
// trace, when set, hears of every beat's ticks as they run: the beat and the monotonic
// clock's nanoseconds (the benchmark's traced build; the game itself sets none).
using BeatTrace = void (*)(tk::Beat beat, std::int64_t monotonic_ns);
int Run(tk::Form& form, Window& window, BeatTrace trace = nullptr);

}  // namespace platform
