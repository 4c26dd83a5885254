// One desktop as the game's entry sees it: its ports, its window and its loop. Each
// platform has one (sdl/, win32/, web/); app/play.cpp takes any of them from entry to loop.
#pragma once

#include <optional>
#include <string>

#include "toolkit/form.h"
#include "toolkit/ports.h"

namespace platform {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Whether the desktop can serve a window at all (a display to show it on); when it
  // cannot, Error() says why.
  virtual bool Up() = 0;
  // The ports, ready before the game's form is built.
  virtual tk::Ports Ports() = 0;
  // Makes and shows the game's window for the built form. False when it cannot; Error()
  // says why. The form outlives the window.
  virtual bool OpenWindow(tk::Form& form) = 0;
  // Runs the beat loop in the open window: the exit status once the window is closed, or
  // none when it cannot show its first frame (Error() says why). The window is gone when
  // it returns, so the form may go next. A desktop whose own events drive the game (the
  // browser) returns at once with status 0 and RunsOn().
  virtual std::optional<int> Run(tk::Form& form) = 0;
  virtual bool RunsOn() const { return false; }
  virtual std::string Error() const = 0;
  // Tells the player why the game cannot go on: a line on stderr, a message box.
  virtual void Tell(const std::string& message) = 0;
};

}  // namespace platform
