// The hand-over between the game's thread and a sound worker, where the newest request
// wins: the game asks for a sound and returns at once; the worker takes only the newest
// request, so one asked for meanwhile replaces any not yet taken, and the worker can give
// up serving an older one as soon as it sees a newer.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

// What the latest sound asked for came to, so tests can tell the default from the file.
enum class SoundPlayed { kNothing, kFile, kDefault };

class NewestRequest {
 public:
  using Clock = std::chrono::steady_clock;

  struct Request {
    std::uint64_t number = 0;  // counts from 1, in the order asked
    std::string path;
  };
  // Why the worker woke: the queue stops, a request not taken before, news that is no
  // request (Nudge), or none of them when its deadline passed.
  struct Wake {
    bool stop = false;
    bool nudged = false;
    std::optional<Request> request;
  };

  // --- the game's side ---

  void Ask(const std::string& path);
  // Wakes the worker with news that is no request (a device went away).
  void Nudge();
  // Waits until the newest request so far is done, and tells what it came to.
  SoundPlayed AwaitDone();
  // What the latest request done came to, without waiting.
  SoundPlayed LastDone();
  // Wakes the worker for good: every wait after this returns at once with stop.
  void Stop();

  // --- the worker's side ---

  // Waits until the queue stops, a request comes that was not taken before, or a nudge,
  // or until the deadline passes, if there is one; takes the newest request.
  Wake Wait(std::optional<Clock::time_point> deadline = std::nullopt);
  // Whether number is still the newest request, and the queue not stopping.
  bool Newest(std::uint64_t number);
  // Request number is done and came to played.
  void Done(std::uint64_t number, SoundPlayed played);
  // The same, only while number is still the newest request: start runs first, under the
  // queue's lock, so that no newer request comes between the check and the start. Tells
  // whether it did.
  bool DoneIfNewest(std::uint64_t number, const std::function<SoundPlayed()>& start);

 private:
  void Settle(std::uint64_t number, SoundPlayed played);  // under mutex_

  std::mutex mutex_;
  std::condition_variable changed_;
  bool stop_ = false;
  bool nudged_ = false;
  std::string path_;             // the newest request's
  std::uint64_t requested_ = 0;  // requests made so far
  std::uint64_t taken_ = 0;      // the newest the worker took
  std::uint64_t done_ = 0;       // the newest done
  SoundPlayed last_done_ = SoundPlayed::kNothing;
};

}  // namespace platform
