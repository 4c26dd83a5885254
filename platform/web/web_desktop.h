// The browser's desktop for the game: its ports, the page's canvas and the loop that the
// page's events and timers drive.
#pragma once

#include <optional>
#include <string>

#include "platform/desktop.h"
#include "platform/disk_files.h"
#include "platform/web/canvas_font_engine.h"
#include "platform/web/web_cursors.h"
#include "platform/web/web_shell.h"
#include "platform/web/web_sound.h"
#include "platform/web/web_tooltip.h"

namespace platform {

class WebDesktop : public Desktop {
 public:
  bool HasDisplay() override { return true; }
  tk::Ports Ports() override;
  // The canvas is the page's own: there is nothing to make.
  bool OpenWindow(tk::Form&) override { return true; }
  // Starts the beat and returns at once: the page's events drive the game from then on.
  std::optional<int> Run(tk::Form& form) override;
  bool EventsDriveGame() const override { return true; }
  std::string Error() const override { return std::string(); }
  // On the page's console.
  void Tell(const std::string& message) override;

 private:
  WebSound sound_;
  WebCursors cursors_;
  WebShell shell_;
  CanvasFontEngine fonts_;
  WebTooltip tooltip_;
  // The page mirrors the marker file into the file system before the game starts.
  DiskFiles files_;
};

}  // namespace platform
