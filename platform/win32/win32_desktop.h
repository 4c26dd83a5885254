// The Windows desktop for the game: its ports, its window and its waiter.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/desktop.h"
#include "platform/disk_files.h"
#include "platform/win32/application_window.h"
#include "platform/win32/gdi_font_engine.h"
#include "platform/win32/win32_cursors.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_sound.h"
#include "platform/win32/win32_tooltip.h"
#include "platform/win32/window.h"

namespace platform {

class Win32Desktop : public Desktop {
 public:
  // application_title names the program: on the taskbar, over its messages.
  explicit Win32Desktop(const char* application_title);
  ~Win32Desktop() override;

  bool HasDisplay() override { return true; }
  tk::Ports Ports() override;
  bool OpenWindow(tk::Form& form) override;
  std::optional<int> Run(tk::Form& form) override;
  std::string Error() const override { return error_; }
  // A windowed program has no console: the player reads it in a message box.
  void Tell(const std::string& message) override;

 private:
  std::string application_title_;
  Win32Sound sound_;
  Win32Cursors cursors_;
  Win32Shell shell_;
  GdiFontEngine fonts_;
  Win32Tooltip tooltip_;
  DiskFiles files_;
  std::unique_ptr<ApplicationWindow> application_;
  std::unique_ptr<Window> window_;
  std::string error_;
};

}  // namespace platform
