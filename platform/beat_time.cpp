// Real time onto beats: nanoseconds since the loop began, 64 beats to the second.
#include "platform/beat_time.h"

#include <algorithm>
#include <limits>

namespace platform {

tk::Beat BeatAt(tk::Beat origin, std::int64_t elapsed_ns) {
  // Division drops the unfinished beat: 31,249,999 ns gives origin + 1, and 31,250,000 gives
  // origin + 2.
  return origin + std::max<std::int64_t>(elapsed_ns, 0) / kNsPerBeat;
}

std::int64_t BeatStartNs(tk::Beat origin, tk::Beat beat) {
  return beat <= origin ? 0 : (beat - origin) * kNsPerBeat;
}

int WaitTimeoutMs(std::optional<std::int64_t> deadline_ns, std::int64_t now_ns) {
  if (!deadline_ns) return kWaitForever;
  constexpr std::int64_t kNsPerMs = 1'000'000;
  const std::int64_t ahead = std::max<std::int64_t>(*deadline_ns - now_ns, 0);
  // A remainder adds one: 1,000,001 ns ahead waits 2 ms, exactly 1,000,000 waits 1.
  const std::int64_t wait = ahead / kNsPerMs + (ahead % kNsPerMs != 0 ? 1 : 0);
  // Capped before the cast, so a far deadline cannot narrow to a negative wait.
  return static_cast<int>(std::min<std::int64_t>(wait, std::numeric_limits<int>::max()));
}

}  // namespace platform
