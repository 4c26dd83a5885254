// Reading the traced game's beats: one "beat nanoseconds" line each, and the gaps
// between the beats that ran one after another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct BeatGaps {
  int beats = 0;        // beats counted
  double p50_ms = 0, p99_ms = 0, max_ms = 0;
  int late = 0;         // beats that came over a beat late, so that a number was skipped
  int bursts = 0;       // beats coming less than half a beat apart, two or more in a row
};

// The gaps between the beats traced one after another between from_ns and to_ns on the
// monotonic clock (a wake-up for input repeats its beat's number; the first one counts).
// Meant for a running game, which has ticks on every beat.
BeatGaps ReadBeatGaps(const std::string& trace_file, std::int64_t from_ns, std::int64_t to_ns);

// The monotonic clock the trace uses, now.
std::int64_t MonotonicNs();

}  // namespace bench
