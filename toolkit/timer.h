// Timer: a clock that calls OnTimer every Interval ms while Enabled, served on the beat.
#pragma once

#include <cstdint>
#include <functional>

#include "toolkit/clock.h"

namespace tk {

using Handler = std::function<void()>;

class Timer {
 public:
  // Created disabled with the given interval.
  Timer(Clock& clock, int interval_ms);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  bool Enabled() const { return enabled_; }
  int Interval() const { return interval_ms_; }
  // Setting the value it already has changes nothing: a running timer keeps its phase.
  // Enabling, or a new interval while enabled, makes the next tick one interval from now.
  // Disabling drops a tick that is waiting.
  void SetEnabled(bool enabled);
  void SetInterval(int interval_ms);

  // The beat of the next tick while enabled. Armed from input since the last Tick, it
  // counts from the present until that Tick settles it.
  Beat Due() const { return waiting_for_beat_ ? clock_.Now() + beats_ : due_; }

  Handler OnTimer;
  // While this answers true, a tick would change nothing that shows (a target drifting
  // out of sight, say), so the platform need not wake for it. The tick still comes, in
  // its order and with its draws, before anything that happens later (Clock::CatchUp).
  std::function<bool()> Unseen;

 private:
  friend class Clock;
  void Arm();

  Clock& clock_;
  bool enabled_ = false;
  int interval_ms_;
  int beats_;
  Beat due_ = 0;
  bool waiting_for_beat_ = false;  // armed outside a Tick: due_ is set by the next one
  std::uint64_t armed_at_ = 0;  // arming order, for ticks due on the same beat
};

}  // namespace tk
