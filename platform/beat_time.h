// Real time onto the toolkit's beats, and how long the loop may sleep until the next one.
#pragma once

#include <cstdint>
#include <optional>

#include "toolkit/clock.h"

namespace platform {

// The beat reached elapsed_ms after the loop began at beat origin: beat b starts at
// b * 15.625 ms, so a beat counts only once it has fully begun.
tk::Beat BeatAt(tk::Beat origin, std::int64_t elapsed_ms);

// Nothing is due: sleep until input comes.
constexpr int kWaitForever = -1;

// Milliseconds from elapsed_ms until beat due has begun, rounded up so that waking after
// them never finds the beat still ahead (that would spin); 0 when it is already due.
int WaitTimeoutMs(tk::Beat origin, std::optional<tk::Beat> due, std::int64_t elapsed_ms);

}  // namespace platform
