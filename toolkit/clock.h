// Time inside the toolkit: a count of beats of the system timer, 64 to the second. Every
// TTimer ticks on this grid; only the platform maps real time onto beats.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tk {

using Beat = std::int64_t;
constexpr int kBeatsPerSecond = 64;

// Beats between ticks for an Interval in ms: intervals under 10 ms are served as 10,
// and a tick never comes before its interval has passed.
int IntervalToBeats(int interval_ms);

// The milliseconds from beat 0 to the start of beat b, rounded up.
std::int64_t BeatToMs(Beat b);

class TTimer;

class Clock {
 public:
  Beat Now() const { return now_; }
  // Moves the present to b (never backwards). Nothing ticks.
  void SetNow(Beat b);
  // Ticks every enabled timer that is due at or before Now(), each once, in the order they
  // were last armed; each then waits for the next point of its grid after Now().
  void Fire();
  // The earliest beat at which some timer is due, if any is enabled.
  std::optional<Beat> NextDue() const;
  // Lets time run to beat b as it would in real time: every due beat on the way fires.
  void AdvanceTo(Beat b);

 private:
  friend class TTimer;
  void Add(TTimer* t) { timers_.push_back(t); }
  void Remove(TTimer* t);
  std::uint64_t NextArmSequence() { return ++arm_sequence_; }

  Beat now_ = 0;
  std::uint64_t arm_sequence_ = 0;
  std::vector<TTimer*> timers_;
  std::vector<std::pair<std::uint64_t, TTimer*>> due_scratch_;  // kept to spare an allocation a beat
};

}  // namespace tk
