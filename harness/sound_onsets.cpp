// The onset log: one scan of each piece for a sample that is not silence.
#include "harness/sound_onsets.h"

#include <algorithm>

namespace e2e {

void SoundOnsets::Feed(const char* bytes, std::size_t size, Time at) {
  const bool loud = std::any_of(bytes, bytes + size, [](char b) { return b != 0; });
  std::lock_guard<std::mutex> lock(mutex_);
  if (loud && !sounding_) onsets_.push_back(at);
  if (loud) last_loud_ = at;
  sounding_ = loud;
}

bool SoundOnsets::SilentFor(std::chrono::steady_clock::duration quiet) {
  std::lock_guard<std::mutex> lock(mutex_);
  return !sounding_ && last_loud_ && std::chrono::steady_clock::now() - *last_loud_ >= quiet;
}

std::optional<SoundOnsets::Time> SoundOnsets::After(Time t) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const Time onset : onsets_) {
    if (onset >= t) return onset;
  }
  return std::nullopt;
}

}  // namespace e2e
