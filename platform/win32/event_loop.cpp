// The loop sleeps in MsgWaitForMultipleObjectsEx until the next due beat or the next
// message. The system timer runs at 1 ms meanwhile, so a wait ends on its beat rather
// than up to a whole 15.6 ms tick of the default timer later.
#include "platform/win32/event_loop.h"

#include <windows.h>

#include <mmsystem.h>

#include "platform/beat_time.h"
#include "platform/win32/window.h"

namespace platform {
namespace {

// Milliseconds on the performance counter, which never goes backwards or jumps.
class Stopwatch {
 public:
  Stopwatch() {
    QueryPerformanceFrequency(&frequency_);
    QueryPerformanceCounter(&start_);
  }
  std::int64_t ElapsedMs() const {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const std::int64_t ticks = now.QuadPart - start_.QuadPart;
    return ticks / frequency_.QuadPart * 1000 + ticks % frequency_.QuadPart * 1000 / frequency_.QuadPart;
  }

 private:
  LARGE_INTEGER frequency_{};
  LARGE_INTEGER start_{};
};

class FineTimer {
 public:
  FineTimer() { timeBeginPeriod(1); }
  ~FineTimer() { timeEndPeriod(1); }
  FineTimer(const FineTimer&) = delete;
  FineTimer& operator=(const FineTimer&) = delete;
};

}  // namespace

int Run(tk::Form& form, Window& window) {
  const FineTimer fine_timer;
  // Beats count from here; the form's clock may already stand past 0.
  const tk::Beat origin = form.Now();
  const Stopwatch clock;
  // While the system's own loop runs (a drag, the system menu), its window timer wakes
  // the game instead: the same catching up, ticks and painting as a wake here.
  window.WhileModal([&] {
    const tk::Beat beat = BeatAt(origin, clock.ElapsedMs());
    form.CatchUp(beat, form.NextWake());
    form.Tick(beat);
    window.Present();
  });
  form.Tick(origin);  // the clocks the form started count from the loop's first beat
  form.InvalidateAll();
  window.Present();
  for (;;) {
    // Sleep until the next beat whose ticks may show, or the next message. Ticks that
    // change nothing in view run at the next wake-up, before its input; a stall is not
    // made up: the clock ticks each due timer once, however many beats have gone by.
    const std::optional<tk::Beat> wake = form.NextWake();
    const int timeout = WaitTimeoutMs(origin, wake, clock.ElapsedMs());
    if (timeout != 0) {
      MsgWaitForMultipleObjectsEx(0, nullptr, timeout == kWaitForever ? INFINITE : static_cast<DWORD>(timeout),
                                  QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    // The beat this wake belongs to: the unseen beats before it, its messages, its ticks.
    const tk::Beat beat = BeatAt(origin, clock.ElapsedMs());
    form.CatchUp(beat, wake);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return static_cast<int>(message.wParam);
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    form.Tick(beat);
    window.Present();
  }
}

}  // namespace platform
