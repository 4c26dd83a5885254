// A desktop for the beat loop made of a script: a clock that moves only when the loop
// sleeps, input that comes at set moments, stalls where the loop oversleeps, and a
// window that only counts frames. The real loop runs over it, headless and exact.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/beat_loop.h"
#include "platform/beat_time.h"

namespace kavix_test {

class ScriptedWaiter : public platform::BeatWaiter {
 public:
  // Input at the given moment (nanoseconds since the loop began); several at one moment
  // come in the order they were added.
  void InputAt(std::int64_t at_ns, std::function<void(tk::Form&)> input) { inputs_.emplace(at_ns, std::move(input)); }
  // The first sleep that would end at or after at_ns ends stall_ns late instead.
  void StallAt(std::int64_t at_ns, std::int64_t stall_ns) { stalls_.emplace(at_ns, stall_ns); }
  // The window is closed at this moment: the wake it brings still runs its beat, and the
  // next hands the close in, ending the loop's run.
  void CloseAt(std::int64_t at_ns) { close_at_ = at_ns; }

  std::int64_t NowNs() override { return now_; }

  bool Wait(std::optional<std::int64_t> deadline_ns) override {
    if (closed_) return true;
    deadlines.push_back(deadline_ns);
    std::int64_t until = deadline_ns.value_or(close_at_);
    if (!inputs_.empty()) until = std::min(until, inputs_.begin()->first);
    until = std::min(until, close_at_);
    const bool woken_by_input = until == close_at_ || (!inputs_.empty() && inputs_.begin()->first <= until);
    for (auto s = stalls_.begin(); s != stalls_.end();) {
      if (s->first > until) break;
      until += s->second;
      s = stalls_.erase(s);
    }
    now_ = std::max(now_, until);
    ++sleeps;
    return woken_by_input || Pending();
  }

  std::optional<int> HandInInput(tk::Form& form) override {
    if (closed_) return 0;
    closed_ = now_ >= close_at_;
    while (!inputs_.empty() && inputs_.begin()->first <= now_) {
      auto input = std::move(inputs_.begin()->second);
      inputs_.erase(inputs_.begin());
      input(form);
    }
    return std::nullopt;
  }

  std::vector<std::optional<std::int64_t>> deadlines;  // every sleep's deadline
  int sleeps = 0;

 private:
  bool Pending() const { return now_ >= close_at_ || (!inputs_.empty() && inputs_.begin()->first <= now_); }

  std::int64_t now_ = 0;
  bool closed_ = false;  // the close has come; the next wake hands it in
  std::int64_t close_at_ = INT64_MAX / 2;
  std::multimap<std::int64_t, std::function<void(tk::Form&)>> inputs_;
  std::map<std::int64_t, std::int64_t> stalls_;
};

// The window: paints what the form has marked and counts the frames.
class CountingWindow : public platform::GameWindow {
 public:
  bool Present(tk::Form& form) override {
    form.Paint();
    ++frames;
    return true;
  }
  std::string Error() const override { return std::string(); }
  int frames = 0;
};

// The moment a beat begins, counted from the loop's first beat at 0.
inline std::int64_t AtBeat(tk::Beat b) { return platform::BeatStartNs(0, b); }

}  // namespace kavix_test
