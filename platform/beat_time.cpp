// Real time onto beats: whole milliseconds since the loop began, 64 beats to the second.
#include "platform/beat_time.h"

#include <algorithm>
#include <limits>

namespace platform {

tk::Beat BeatAt(tk::Beat origin, std::int64_t elapsed_ms) {
  return origin + std::max<std::int64_t>(elapsed_ms, 0) * tk::kBeatsPerSecond / 1000;
}

int WaitTimeoutMs(tk::Beat origin, std::optional<tk::Beat> due, std::int64_t elapsed_ms) {
  if (!due) return kWaitForever;
  if (*due <= origin) return 0;
  // BeatToMs rounds up: the first whole millisecond at which the beat has begun.
  const std::int64_t wait = tk::BeatToMs(*due - origin) - elapsed_ms;
  return static_cast<int>(std::clamp<std::int64_t>(wait, 0, std::numeric_limits<int>::max()));
}

}  // namespace platform
