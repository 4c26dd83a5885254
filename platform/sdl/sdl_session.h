// SDL for the game's lifetime: the desktop names, then video (required); the sound out
// brings audio up itself when it first plays.
#pragma once

#include <string>

namespace platform {

// How the desktop names the program: the title on the taskbar and in the sound mixer, and
// the X11 window class that docks and window rules match on.
constexpr const char* kWindowClass = "Kavix";

class SdlSession {
 public:
  // Sets the hints, then brings up only video: any other subsystem (joystick above all)
  // would make the event wait poll every millisecond.
  explicit SdlSession(const char* application_title);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  // Without video there can be no window: the program must say why and stop.
  bool VideoUp() const { return video_up_; }
  const std::string& VideoError() const { return video_error_; }

 private:
  bool video_up_ = false;
  std::string video_error_;
};

// The one line the program prints before exiting when there is no display.
std::string NoDisplayMessage(const std::string& sdl_error);

}  // namespace platform
