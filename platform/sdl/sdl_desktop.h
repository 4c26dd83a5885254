// Linux's desktop for the game (X11 or Wayland, through SDL): its session, its ports, its
// window and its waiter.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/beat_loop.h"
#include "platform/desktop.h"
#include "platform/disk_files.h"
#include "platform/sdl/sdl_cursors.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_shell.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/sdl_tooltip.h"
#include "platform/sdl/ttf_font_engine.h"
#include "platform/sdl/window.h"

namespace platform {

class SdlDesktop : public Desktop {
 public:
  // application_title names the program on the taskbar, in the task switcher and in the
  // sound mixer; trace, when set, hears of every beat (the benchmark's build).
  explicit SdlDesktop(const char* application_title, BeatTrace trace = nullptr);
  ~SdlDesktop() override;

  bool HasDisplay() override;
  tk::Ports Ports() override;
  bool OpenWindow(tk::Form& form) override;
  std::optional<int> Run(tk::Form& form) override;
  std::string Error() const override;
  void Tell(const std::string& message) override;

 private:
  // The window and what hangs on it (the tooltip's popup) go; the ports stay.
  void CloseWindow();
  // The cursors and the tooltip at the window's scale, the tooltip on its window.
  void FitPortsToWindow(const tk::Form& form);

  std::string application_title_;
  BeatTrace trace_;
  SdlSession session_;
  // Made once video is up: no port may touch SDL before.
  struct OwnPorts {
    SdlSound sound;
    SdlCursors cursors;
    SdlShell shell;
    DiskFiles files;
    TtfFontEngine fonts;
    SdlTooltip tooltip{fonts};
  };
  std::unique_ptr<OwnPorts> ports_;
  std::unique_ptr<Window> window_;
  std::string error_;
};

}  // namespace platform
