// Counting what a program presents, from the X side: XDamage reports every rectangle
// drawn into its window, so no program needs to count for us.
#pragma once

#include "harness/x_client.h"

namespace bench {

class DamageCounter {
 public:
  DamageCounter(e2e::XClient& x, e2e::XWindow window);
  // Takes in the reports so far; a frame is the set of rectangles of one server moment.
  void Pump();
  void Reset() { frames_ = 0, pixels_ = 0; }
  long Frames() const { return frames_; }
  long Pixels() const { return pixels_; }

 private:
  e2e::XClient& x_;
  int event_base_ = 0;
  unsigned long last_time_ = 0;
  long frames_ = 0, pixels_ = 0;
};

}  // namespace bench
