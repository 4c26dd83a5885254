// The Windows desktop for the game: the common controls, the ports, the window, the loop.
#include "platform/win32/win32_desktop.h"

#include <windows.h>

#include <commctrl.h>

#include "platform/beat_loop.h"
#include "platform/win32/wide.h"
#include "platform/win32/win32_waiter.h"

namespace platform {

Win32Desktop::Win32Desktop(const char* application_title) : application_title_(application_title) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
}

// The window goes before the ports it uses and the application window that owns it.
Win32Desktop::~Win32Desktop() {
  window_.reset();
  application_.reset();
}

tk::Ports Win32Desktop::Ports() { return {fonts_, cursors_, tooltip_, sound_, shell_, files_}; }

bool Win32Desktop::OpenWindow(tk::Form& form) {
  application_ = std::make_unique<ApplicationWindow>(application_title_);
  if (application_->Ok()) window_ = std::make_unique<Window>(form, cursors_, tooltip_, application_->Handle());
  if (!window_ || !window_->Ok()) {
    error_ = "The game's window cannot be made: " + (window_ ? window_->Error() : application_->Error());
    window_.reset();
    application_.reset();
    return false;
  }
  application_->Serve(window_->Handle());
  shell_.SetOwner(window_->Handle());
  tooltip_.Attach(window_->Handle());
  window_->Show();
  return true;
}

std::optional<int> Win32Desktop::Run(tk::Form& form) {
  Win32Waiter waiter;
  BeatLoop loop(form, *window_, waiter);
  // While the system's own loop runs (a drag, the system menu), its window timer wakes
  // the game instead.
  window_->WhileModal([&loop] { loop.WakeNow(); });
  const std::optional<int> status = platform::Run(loop, waiter);
  if (!status) error_ = "The game's window cannot be shown: " + window_->Error();
  // Going, the window still hears of its focus and hands that to the form: it must go
  // while the form is still there, and the loop is over.
  window_.reset();
  application_.reset();
  return status;
}

void Win32Desktop::Tell(const std::string& message) {
  MessageBoxW(window_ ? window_->Handle() : nullptr, Widen(message).c_str(), Widen(application_title_).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace platform
