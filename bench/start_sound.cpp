// Start's sound latency: the click's moment against the recorder's onsets.
#include "bench/start_sound.h"

#include <algorithm>
#include <optional>

#include "harness/playfield.h"
#include "harness/wait.h"

namespace bench {

double StartSoundLatency(e2e::XClient& x, e2e::RunningGame& game, e2e::SoundOnsets& onsets) {
  // Taken before the click, so the time spent sending the click counts towards the latency.
  const e2e::Clock::time_point pressed = e2e::Clock::now();
  x.Click(game.Window(), e2e::playfield::kStartX, e2e::playfield::kStartY);
  std::optional<e2e::Clock::time_point> onset;
  // The predicate stores the onset it finds, and the latency is computed from that onset's own
  // time, not from when polling noticed it.
  e2e::WaitUntil([&] { return (onset = onsets.After(pressed)).has_value(); }, e2e::seconds(10), e2e::milliseconds(1));
  return onset ? std::chrono::duration<double, std::milli>(*onset - pressed).count() : -1;
}

double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  // Four values give index 2, the third smallest; three give index 1.
  return values[values.size() / 2];
}

}  // namespace bench
