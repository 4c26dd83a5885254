// Timer: enabled flag and interval, armed on the clock's beat grid.
#include "toolkit/timer.h"

namespace tk {

// Stays registered with the clock for its whole life and holds its interval in beats. SetEnabled
// and SetInterval go through Arm to place the next tick, and ignore unchanged values.
Timer::Timer(Clock& clock, int interval_ms)
    : clock_(clock), interval_ms_(interval_ms), beats_(IntervalToBeats(interval_ms)) {
  clock_.Add(this);
}

Timer::~Timer() { clock_.Remove(this); }

void Timer::Arm() {
  armed_at_ = clock_.NextArmSequence();
  waiting_for_beat_ = !clock_.Ticking();
  // When the clock is not ticking, due_ keeps its old value and Due() counts from the present
  // instead.
  if (!waiting_for_beat_) due_ = clock_.Now() + beats_;
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_) Arm();
}

void Timer::SetInterval(int interval_ms) {
  if (interval_ms == interval_ms_) return;
  interval_ms_ = interval_ms;
  beats_ = IntervalToBeats(interval_ms);
  if (enabled_) Arm();
}

}  // namespace tk
