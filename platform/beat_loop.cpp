// The beat's rule, once for every desktop.
#include "platform/beat_loop.h"

#include "platform/beat_time.h"

namespace platform {

BeatLoop::BeatLoop(tk::Form& form, GameWindow& window, BeatClock& clock, BeatTrace trace)
    : form_(form), window_(window), clock_(clock), trace_(trace) {}

bool BeatLoop::Start() {
  // Beats count from here; the form's clock may already stand past 0.
  origin_ = form_.Now();
  start_ns_ = clock_.NowNs();
  planned_ = std::nullopt;
  form_.Tick(origin_);  // the clocks the form started count from the loop's first beat
  form_.InvalidateAll();
  return window_.Present(form_);
}

std::optional<std::int64_t> BeatLoop::PlanWake() {
  // Ticks that change nothing in view wake nobody: they run at the next wake-up.
  planned_ = form_.NextWake();
  if (!planned_) return std::nullopt;
  return start_ns_ + BeatStartNs(origin_, *planned_);
}

tk::Beat BeatLoop::BeginWake() {
  // Beyond the planned wake it was a stall: its due ticks come once, at the beat's Tick.
  const tk::Beat beat = BeatAt(origin_, clock_.NowNs() - start_ns_);
  form_.CatchUp(beat, planned_);
  return beat;
}

void BeatLoop::EndWake(tk::Beat beat) {
  form_.Tick(beat);
  if (trace_ != nullptr) trace_(beat, clock_.NowNs());
  window_.Present(form_);
}

void BeatLoop::WakeNow() {
  PlanWake();
  EndWake(BeginWake());
}

std::optional<int> Run(tk::Form& form, GameWindow& window, BeatWaiter& waiter, BeatTrace trace) {
  BeatLoop loop(form, window, waiter, trace);
  return Run(loop, waiter);
}

std::optional<int> Run(BeatLoop& loop, BeatWaiter& waiter) {
  if (!loop.Start()) return std::nullopt;
  for (;;) {
    const std::optional<std::int64_t> deadline = loop.PlanWake();
    // A wake already due sleeps not at all, but still takes what input is waiting.
    const bool input = (deadline && *deadline <= waiter.NowNs()) || waiter.Wait(deadline);
    const tk::Beat beat = loop.BeginWake();
    if (input) {
      if (const std::optional<int> status = waiter.HandInInput(loop.GameForm())) return *status;
    }
    loop.EndWake(beat);
  }
}

}  // namespace platform
