// The real game under the private compositor, found by its picture at the output's corner.
#pragma once

#include <string>
#include <vector>

#include "harness/image.h"
#include "harness/process.h"
#include "wayland/sway.h"
#include "wayland/virtual_pointer.h"

namespace e2e {

class WaylandGame {
 public:
  // Starts the game with no X server in sight (it must choose Wayland itself) and waits
  // until its title shows and it answers the pointer; throws if not. scale is the factor
  // the window is expected at, in the compositor's units.
  WaylandGame(PrivateSway& sway, VirtualPointer& pointer, const std::string& log_file,
              const std::map<std::string, std::string>& env = {}, int scale = 1);

  pid_t Pid() const { return process_.Pid(); }
  // The client area, at the output's pixels.
  Image Shot();
  // The client area in design pixels.
  Image DesignShot();
  // A design pixel, through the pointer.
  void MoveTo(int x, int y);
  void Click(int x, int y);
  void Terminate(int* status);  // SIGTERM, then waits for the end
  // Waits for the game to end by itself; true (and its wait status) if it did in time.
  bool WaitForEnd(std::chrono::milliseconds timeout, int* status) { return process_.WaitForEnd(timeout, status); }

 private:
  PrivateSway& sway_;
  VirtualPointer& pointer_;
  int scale_;
  std::string log_file_;
  ChildProcess process_;
};

}  // namespace e2e
