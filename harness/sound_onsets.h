// The moments a recorded sound output went from silence to sound, for the benchmarks'
// latency figures: whoever records the output feeds it here piece by piece as it comes.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <vector>

namespace e2e {

class SoundOnsets {
 public:
  using Time = std::chrono::steady_clock::time_point;

  // The next piece of output, which came at `at`; a piece with any sample not zero is
  // sound, and the first such piece after silence an onset.
  void Feed(const char* bytes, std::size_t size, Time at);

  // The first onset at t or later, if there has been one.
  std::optional<Time> After(Time t);
  // Whether the output has been silent for at least `quiet` up to now (and has sounded).
  bool SilentFor(std::chrono::steady_clock::duration quiet);

 private:
  std::mutex mutex_;
  std::vector<Time> onsets_;
  bool sounding_ = false;
  std::optional<Time> last_loud_;
};

}  // namespace e2e
