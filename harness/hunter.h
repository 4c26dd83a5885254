// Shooting at the faces in view with real clicks, and telling whether a hit counted.
#pragma once

#include <functional>
#include <optional>

#include "harness/game.h"
#include "harness/image.h"
#include "harness/wait.h"
#include "harness/x_client.h"

namespace e2e {

struct HitResult {
  bool counted = false;   // the hits display changed
  bool vanished = false;  // most of the face's pixels were gone right after
  Image after;            // the screenshot that showed the count
};

class Hunter {
 public:
  // observe sees every screenshot the hunter takes, with its time.
  Hunter(XClient& x, RunningGame& game, std::function<void(const Image&, Clock::time_point)> observe)
      : x_(x), game_(game), observe_(std::move(observe)) {}

  // The latest screenshot, shown to observe as well.
  Image Look();
  // Aims at one face standing clear in the open field and clicks it; nothing when no
  // face was there to aim at.
  std::optional<HitResult> TryOne();

 private:
  // The same, with the time the screenshot shows.
  Image Look(Clock::time_point* taken);

  XClient& x_;
  RunningGame& game_;
  std::function<void(const Image&, Clock::time_point)> observe_;
};

}  // namespace e2e
