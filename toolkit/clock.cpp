// The beat clock: timers due on a beat tick once, in arming order, and never catch up.
#include "toolkit/clock.h"

#include <algorithm>

#include "toolkit/timer.h"

namespace tk {

int IntervalToBeats(int interval_ms) {
  const std::int64_t effective = std::max(interval_ms, 10);
  return static_cast<int>((effective * kBeatsPerSecond + 999) / 1000);
}

std::int64_t BeatToMs(Beat b) { return (b * 1000 + kBeatsPerSecond - 1) / kBeatsPerSecond; }

void Clock::Remove(Timer* t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end()); }

void Clock::Tick(Beat b) {
  now_ = std::max(now_, b);
  // Timers armed since the last Tick count from this beat; none of them is due yet.
  for (Timer* t : timers_) {
    if (t->waiting_for_beat_) {
      t->due_ = now_ + t->beats_;
      t->waiting_for_beat_ = false;
    }
  }
  // Gather first: a handler may arm, disarm or re-time any timer, itself included.
  std::vector<std::pair<std::uint64_t, Timer*>>& due = due_scratch_;
  due.clear();
  for (Timer* t : timers_) {
    if (t->enabled_ && t->due_ <= now_) due.emplace_back(t->armed_at_, t);
  }
  ticking_ = true;
  std::sort(due.begin(), due.end());
  for (const auto& [armed_at, t] : due) {
    // Skip a timer that an earlier handler of this beat stopped or re-armed.
    if (!t->enabled_ || t->armed_at_ != armed_at || t->due_ > now_) continue;
    // The next point of the timer's grid after now: missed ticks are not made up.
    const Beat late = now_ - t->due_;
    t->due_ += (late / t->beats_ + 1) * t->beats_;
    if (t->OnTimer) t->OnTimer();
  }
  ticking_ = false;
}

std::optional<Beat> Clock::NextDue() const {
  std::optional<Beat> next;
  for (const Timer* t : timers_) {
    if (t->enabled_ && (!next || t->Due() < *next)) next = t->Due();
  }
  return next;
}

std::optional<Beat> Clock::NextWake() const {
  std::optional<Beat> next, unseen;
  for (const Timer* t : timers_) {
    if (!t->enabled_ || (next && t->Due() >= *next)) continue;
    if (t->Unseen && t->Unseen()) {
      if (!unseen || t->Due() < *unseen) unseen = t->Due();
    } else {
      next = t->Due();
    }
  }
  // Unseen ticks wait at most this long, so that catching up never makes a long pause.
  if (unseen && (!next || *unseen + kLongestUnseenWait < *next)) next = *unseen + kLongestUnseenWait;
  return next;
}

void Clock::CatchUp(Beat b, std::optional<Beat> planned) {
  const Beat slept_through = (planned ? std::min(b, *planned) : b) - 1;
  if (slept_through > now_) AdvanceTo(slept_through);
}

void Clock::AdvanceTo(Beat b) {
  Tick(now_);  // settles what input armed at the present; nothing more is due at it
  for (auto next = NextDue(); next && *next <= b; next = NextDue()) Tick(*next);
  now_ = std::max(now_, b);
}

}  // namespace tk
