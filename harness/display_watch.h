// Watches one display across screenshots and notes when its text changes.
#pragma once

#include <vector>

#include "harness/image.h"
#include "harness/wait.h"

namespace e2e {

class DisplayWatch {
 public:
  explicit DisplayWatch(const Rect& display) : display_(display) {}

  // Looks at a screenshot taken at `at`; true when the text differs from the last one seen.
  bool Observe(const Image& shot, Clock::time_point at);

  const std::vector<Clock::time_point>& Changes() const { return changes_; }
  int ChangeCount() const { return static_cast<int>(changes_.size()); }
  // Seconds between consecutive changes.
  std::vector<double> Gaps() const;

 private:
  Rect display_;
  std::vector<bool> last_;
  bool seen_ = false;
  std::vector<Clock::time_point> changes_;
};

}  // namespace e2e
