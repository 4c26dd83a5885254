// Noting the moments a display's text changes.
#include "harness/display_watch.h"

#include "harness/reading.h"

namespace e2e {

// An empty screenshot leaves the remembered text alone, and the first usable one only sets the
// baseline, so it never counts as a change.
bool DisplayWatch::Observe(const Image& shot, Clock::time_point at) {
  if (shot.Empty()) return false;
  std::vector<bool> now = DisplaySignature(shot, display_);
  const bool changed = seen_ && now != last_;
  if (changed) changes_.push_back(at);
  last_ = std::move(now);
  seen_ = true;
  return changed;
}

std::vector<double> DisplayWatch::Gaps() const {
  std::vector<double> gaps;
  // With no change or just one, the loop never runs and the result is empty.
  for (std::size_t i = 1; i < changes_.size(); ++i) gaps.push_back(SecondsBetween(changes_[i - 1], changes_[i]));
  return gaps;
}

}  // namespace e2e
