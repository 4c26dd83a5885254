// The Windows desktop's side of the beat loop.
#include "platform/win32/win32_waiter.h"

#include <mmsystem.h>

#include "platform/beat_time.h"

namespace platform {

Win32Waiter::Win32Waiter() {
  QueryPerformanceFrequency(&frequency_);
  timeBeginPeriod(1);
}

Win32Waiter::~Win32Waiter() { timeEndPeriod(1); }

// The performance counter never goes backwards or jumps.
std::int64_t Win32Waiter::NowNs() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  const std::int64_t f = frequency_.QuadPart;
  return now.QuadPart / f * 1'000'000'000 + now.QuadPart % f * 1'000'000'000 / f;
}

bool Win32Waiter::Wait(std::optional<std::int64_t> deadline_ns) {
  const int timeout = WaitTimeoutMs(deadline_ns, NowNs());
  const DWORD woke = MsgWaitForMultipleObjectsEx(0, nullptr, timeout == kWaitForever ? INFINITE : static_cast<DWORD>(timeout),
                                                 QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  return woke != WAIT_TIMEOUT;
}

// The window's procedure hands each message to the form as it is dispatched.
std::optional<int> Win32Waiter::HandInInput(tk::Form&) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return static_cast<int>(message.wParam);
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return std::nullopt;
}

}  // namespace platform
