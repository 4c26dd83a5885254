// Real time onto the toolkit's beats, and how long a sleep until the next one may last.
#pragma once

#include <cstdint>
#include <optional>

#include "toolkit/clock.h"

namespace platform {

// A beat lasts 15.625 ms: exactly this many nanoseconds.
constexpr std::int64_t kNsPerBeat = 1'000'000'000 / tk::kBeatsPerSecond;

// The beat reached elapsed_ns after the loop began at beat origin: a beat counts only
// once it has fully begun.
tk::Beat BeatAt(tk::Beat origin, std::int64_t elapsed_ns);

// How long after the loop began at beat origin the given beat begins (0 for the origin
// and any beat before it).
std::int64_t BeatStartNs(tk::Beat origin, tk::Beat beat);

// Nothing is due: sleep until input comes.
constexpr int kWaitForever = -1;

// Whole milliseconds from now_ns until deadline_ns, rounded up so that waking after them
// never finds the deadline still ahead (that would spin); 0 once it has passed, and
// kWaitForever with no deadline. For desktops whose sleep counts in milliseconds.
int WaitTimeoutMs(std::optional<std::int64_t> deadline_ns, std::int64_t now_ns);

}  // namespace platform
