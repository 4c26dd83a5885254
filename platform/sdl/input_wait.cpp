// InputWait: the driver's sleep on its connection, or SDL's wait where it has none.
#include "platform/sdl/input_wait.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace platform {

InputWait::InputWait(std::unique_ptr<ConnectionWait> own) : own_(std::move(own)) {}

bool InputWait::Wait(std::optional<std::chrono::steady_clock::time_point> until) {
  // Events already in SDL's own queue (pushed by the game itself, say) need no waiting.
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) return true;
  if (own_ != nullptr) return own_->Wait(until);
  if (!until) return SDL_WaitEvent(nullptr) == 1;
  const std::chrono::nanoseconds left =
      std::max(*until - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration::zero());
  // SDL waits in whole milliseconds: rounded up, so as never to wake before until.
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
  return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<std::int64_t>(ms, INT_MAX))) == 1;
}

}  // namespace platform
