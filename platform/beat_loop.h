// The one beat loop every desktop runs: real time onto beats, the unseen ticks slept
// through, the input, the beat's ticks and the present, never a burst after a stall.
// A desktop supplies only its window (which presents) and its waiter (time, sleep and
// input); docs/architecture.md tells the beat step by step.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/form.h"

namespace platform {

// The game's window as the loop sees it.
class GameWindow {
 public:
  virtual ~GameWindow() = default;
  // Paints what the form has marked and shows it. False when nothing could be shown;
  // Error() says why.
  virtual bool Present(tk::Form& form) = 0;
  virtual std::string Error() const = 0;
};

// Real time as the desktop reads it.
class BeatClock {
 public:
  virtual ~BeatClock() = default;
  // Nanoseconds on a clock that never goes backwards.
  virtual std::int64_t NowNs() = 0;
};

// What a desktop that blocks hands the loop: its clock, its sleep and its input.
class BeatWaiter : public BeatClock {
 public:
  // Sleeps until the clock reaches deadline_ns (with none, until input alone) or input
  // may be pending; true when it may.
  virtual bool Wait(std::optional<std::int64_t> deadline_ns) = 0;
  // Hands every pending input to the form, in the order it came. Returns the program's
  // exit status once the window has been closed.
  virtual std::optional<int> HandInInput(tk::Form& form) = 0;
};

// Hears of every beat's ticks as they run: the beat and the clock's nanoseconds (the
// benchmark's traced build; the game itself sets none).
using BeatTrace = void (*)(tk::Beat beat, std::int64_t now_ns);

// The beat's rule, for desktops that block in a wait (Run below) and for those whose
// own timers and events call in (the browser, a modal loop of the system's).
class BeatLoop {
 public:
  BeatLoop(tk::Form& form, GameWindow& window, BeatClock& clock, BeatTrace trace = nullptr);

  // The loop's first beat: the clocks the form started count from it, and the whole form
  // is shown. False when the window cannot show that first frame.
  bool Start();
  // When the next wake is due on the waiter's clock, or none when only input can wake
  // the game. The loop remembers it as the wake it planned.
  std::optional<std::int64_t> PlanWake();
  // A wake begins: the ticks that changed nothing in view and were slept through run as
  // if woken for. Returns the beat the wake belongs to; its input comes next.
  tk::Beat BeginWake();
  // The wake ends: the beat's due ticks, then the frame.
  void EndWake(tk::Beat beat);
  // A wake that the desktop's own timer brings, with no input of its own (a beat while
  // the system's modal loop has the thread): planned, begun and ended at once.
  void WakeNow();

  tk::Form& GameForm() const { return form_; }

 private:
  tk::Form& form_;
  GameWindow& window_;
  BeatClock& clock_;
  BeatTrace trace_;
  tk::Beat origin_ = 0;
  std::int64_t start_ns_ = 0;
  std::optional<tk::Beat> planned_;
};

// Runs the loop until the window is closed, sleeping in the waiter between wakes.
// Returns the exit status the waiter gave, or none when the window cannot show the
// first frame (its Error() says why).
std::optional<int> Run(tk::Form& form, GameWindow& window, BeatWaiter& waiter, BeatTrace trace = nullptr);
// The same over a loop the desktop made itself (to wake it from a modal loop of its own).
std::optional<int> Run(BeatLoop& loop, BeatWaiter& waiter);

}  // namespace platform
