// One desktop as the game's entry sees it, and what a new desktop writes: read this first.
// Each platform has one (sdl/, win32/, web/); app/play.cpp takes any of them from entry to
// loop. Besides the Desktop below, a desktop supplies what four other headers ask:
//   - platform/beat_loop.h: its GameWindow (presents the form's frame) and, where it
//     blocks, its BeatWaiter (real time, the sleep until a deadline or input, the input);
//     or it drives a BeatLoop from its own timers and events (the browser);
//   - toolkit/ports.h: the six ports (cursors, tooltip, sound, shell, files, and the
//     fonts below), handed over together as tk::Ports;
//   - toolkit/font.h: its FontEngine, the displays' text in the desktop's own faces, the
//     face compiled into the game (assets/built_in_face.h) the last resort;
//   - platform/executable_folder.h: ExecutableFolder(), where the game's files are found.
#pragma once

#include <optional>
#include <string>

#include "toolkit/form.h"
#include "toolkit/ports.h"

namespace platform {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Whether the desktop can serve a window at all: a display to show it on. When it
  // cannot, Error() says why. The ports are ready once it can.
  virtual bool HasDisplay() = 0;
  // The ports, ready before the game's form is built.
  virtual tk::Ports Ports() = 0;
  // Makes and shows the game's window for the built form. False when it cannot; Error()
  // says why. The form outlives the window.
  virtual bool OpenWindow(tk::Form& form) = 0;
  // Runs the beat loop in the open window: the exit status once the window is closed, or
  // none when it cannot show its first frame (Error() says why). The window is gone when
  // it returns, so the form may go next, unless EventsDriveGame().
  virtual std::optional<int> Run(tk::Form& form) = 0;
  // Whether the desktop's own events keep driving the game after Run has returned (the
  // browser: Run starts the beat and returns at once with status 0), so that the game must
  // live on.
  virtual bool EventsDriveGame() const { return false; }
  virtual std::string Error() const = 0;
  // Tells the player why the game cannot go on: a line on stderr, a message box.
  virtual void Tell(const std::string& message) = 0;
};

}  // namespace platform
