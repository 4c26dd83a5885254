// The real game on one of the players' desktops (desktop_compositor.h), found by its title
// wherever the compositor placed it.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "harness/image.h"
#include "harness/process.h"
#include "wayland/desktop_compositor.h"

namespace e2e {

class DesktopGame {
 public:
  // Starts the game with no X server in sight and waits for title (the client area as it
  // must show at the desktop's scale) to show; Area() tells where, or nothing.
  DesktopGame(DesktopCompositor& desktop, const Image& title, const std::string& log_file);

  pid_t Pid() const { return process_.Pid(); }
  // The client area on the output; nothing where the title never showed.
  const std::optional<Rect>& Area() const { return area_; }
  // Clicks Start until the title goes (the first clicks may come before the game reads
  // the pointer); true once it has.
  bool ClickStart();
  bool WaitForEnd(std::chrono::milliseconds timeout, int* status) { return process_.WaitForEnd(timeout, status); }

 private:
  DesktopCompositor& desktop_;
  ChildProcess process_;
  std::optional<Rect> area_;
};

}  // namespace e2e
