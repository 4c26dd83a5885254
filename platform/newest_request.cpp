// The newest-wins hand-over: one mutex and one condition for both sides.
#include "platform/newest_request.h"

namespace platform {

// Three calls before the worker wakes leave requested_ at 3 and only the third path; sharing one
// lock keeps the number and path a pair.
void NewestRequest::Ask(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    path_ = path;
    ++requested_;
  }
  // Both sides wait on this one condition, so waking a single thread could pick the wrong one.
  changed_.notify_all();
}

void NewestRequest::Nudge() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    nudged_ = true;
  }
  changed_.notify_all();
}

SoundPlayed NewestRequest::AwaitDone() {
  std::unique_lock<std::mutex> lock(mutex_);
  // With nothing asked yet, 0 equals 0 and this returns kNothing at once.
  changed_.wait(lock, [&] { return done_ == requested_; });
  return last_done_;
}

SoundPlayed NewestRequest::LastDone() {
  std::lock_guard<std::mutex> lock(mutex_);
  return last_done_;
}

void NewestRequest::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
}

NewestRequest::Wake NewestRequest::Wait(std::optional<Clock::time_point> deadline) {
  std::unique_lock<std::mutex> lock(mutex_);
  // Testing stored state means news that came before the wait is not lost, and a spurious wake is
  // ignored.
  const auto news = [&] { return stop_ || nudged_ || requested_ != taken_; };
  if (deadline) {
    changed_.wait_until(lock, *deadline, news);
  } else {
    changed_.wait(lock, news);
  }
  Wake wake;
  wake.stop = stop_;
  if (stop_) return wake;
  wake.nudged = nudged_;
  nudged_ = false;
  if (requested_ != taken_) {
    // Jumps to the newest: with taken_ at 1 and requested_ at 3, request 2 is never handed out.
    taken_ = requested_;
    wake.request = Request{taken_, path_};
  }
  return wake;
}

bool NewestRequest::Newest(std::uint64_t number) {
  std::lock_guard<std::mutex> lock(mutex_);
  return !stop_ && requested_ == number;
}

void NewestRequest::Done(std::uint64_t number, SoundPlayed played) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Settle(number, played);
  }
  changed_.notify_all();
}

bool NewestRequest::DoneIfNewest(std::uint64_t number, const std::function<SoundPlayed()>& start) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (number != requested_) return false;
    // start must not call back into this object: mutex_ is held and not recursive.
    Settle(number, start());
  }
  changed_.notify_all();
  return true;
}

void NewestRequest::Settle(std::uint64_t number, SoundPlayed played) {
  done_ = number;
  last_done_ = played;
}

}  // namespace platform
