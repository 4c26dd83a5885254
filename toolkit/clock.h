// Time inside the toolkit: a count of beats of the system timer, 64 to the second. Every
// Timer ticks on this grid; only the platform maps real time onto beats.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tk {

using Beat = std::int64_t;
constexpr int kBeatsPerSecond = 64;
constexpr Beat kLongestUnseenWait = kBeatsPerSecond;

// Beats between ticks for an Interval in ms: intervals under 10 ms are served as 10,
// and a tick never comes before its interval has passed.
int IntervalToBeats(int interval_ms);

// The milliseconds from beat 0 to the start of beat b, rounded up.
std::int64_t BeatToMs(Beat b);

class Timer;

// The one way time comes in is Tick. Input handed to the toolkit between two Ticks
// belongs to the later one's beat and comes before its ticks: a timer armed from input
// counts its interval from that beat, so the platform need not know the beat before it
// hands the input on.
class Clock {
 public:
  // The beat of the last Tick: the present.
  Beat Now() const { return now_; }
  // Beat b has come (a b before the present counts as the present): every enabled timer
  // due at or before it ticks once, in the order they were last armed, and then waits for
  // the next point of its grid after b. Missed ticks are never made up.
  void Tick(Beat b);
  // The earliest beat at which some timer is due, if any is enabled.
  std::optional<Beat> NextDue() const;
  // Lets time run to beat b as it would in real time, a Tick at every due beat on the way;
  // input handed in before it belongs to the present beat (headless runs and tests).
  void AdvanceTo(Beat b);
  // The earliest beat at which a timer is due whose tick may show: until then every
  // due tick is unseen, and a loop may sleep through them, for a second at most.
  std::optional<Beat> NextWake() const;
  // The loop woke for beat b from a sleep planned to end at planned (NextWake() when it
  // went to sleep): the beats slept through before b, up to the planned end, tick now,
  // one by one, as if each had been woken for. What lies beyond the planned end was a
  // stall, whose due ticks come once, at b's Tick. Call it before b's input.
  void CatchUp(Beat b, std::optional<Beat> planned);

 private:
  friend class Timer;
  void Add(Timer* t) { timers_.push_back(t); }
  void Remove(Timer* t);
  std::uint64_t NextArmSequence() { return ++arm_sequence_; }
  // Inside a Tick a timer armed by a handler counts from the present beat at once.
  bool Ticking() const { return ticking_; }

  Beat now_ = 0;
  bool ticking_ = false;
  std::uint64_t arm_sequence_ = 0;
  std::vector<Timer*> timers_;
  std::vector<std::pair<std::uint64_t, Timer*>> due_scratch_;  // kept to spare an allocation a beat
};

}  // namespace tk
