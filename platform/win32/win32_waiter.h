// The Windows desktop's side of the beat loop: the performance counter, the sleep in
// MsgWaitForMultipleObjectsEx until the next beat or a message, and the messages
// dispatched to the window (which turns them into toolkit input).
#pragma once

#include <windows.h>

#include "platform/beat_loop.h"

namespace platform {

class Win32Waiter : public BeatWaiter {
 public:
  // The system timer runs at 1 ms while the waiter lives, so a wait ends on its beat
  // rather than up to a whole 15.6 ms tick of the default timer later.
  Win32Waiter();
  ~Win32Waiter() override;
  Win32Waiter(const Win32Waiter&) = delete;
  Win32Waiter& operator=(const Win32Waiter&) = delete;

  std::int64_t NowNs() override;
  bool Wait(std::optional<std::int64_t> deadline_ns) override;
  std::optional<int> HandInInput(tk::Form& form) override;

 private:
  LARGE_INTEGER frequency_{};
};

}  // namespace platform
