// A private headless Wayland compositor for one test: sway on its own runtime folder, with
// no XWayland, no borders, and every window at the output's corner; screenshots by grim.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "harness/image.h"
#include "harness/process.h"
#include "harness/temp_dir.h"

namespace e2e {

class PrivateSway {
 public:
  // One output of width x height pixels at the given output scale. Sway refuses to run as
  // root, so under root it runs as the unprivileged user 65534, which owns the runtime
  // folder. Throws if the compositor does not come up.
  PrivateSway(int width, int height, int scale = 1);

  pid_t Pid() const { return server_.Pid(); }
  // What a client needs to find this compositor.
  std::map<std::string, std::string> ClientEnv() const;
  // The output's size in the compositor's own units (pixels divided by the scale).
  int LogicalWidth() const { return width_ / scale_; }
  int LogicalHeight() const { return height_ / scale_; }

  // The pixels of the logical rectangle r, at the output's scale; empty if grim fails.
  Image Shot(const Rect& r);
  // Gives every output a new scale while clients run (through sway's own IPC); false if
  // sway refused.
  bool SetScale(int scale);
  // The app_id of every window sway shows (its IPC's tree), in its order; empty if sway
  // does not answer.
  std::vector<std::string> AppIds();
  // Ends the compositor at once, without a word to its clients.
  void Kill();

 private:
  // What sway answers a message through swaymsg; nothing if it refused or is not there.
  std::optional<std::string> Ask(const std::vector<std::string>& message);

  TempDir runtime_;
  std::string socket_;
  int width_, height_, scale_;
  ChildProcess server_;
};

// Reads a binary PPM (P6, 8 bits a channel); an empty image if it is not one.
Image ReadPpm(const std::string& bytes);

}  // namespace e2e
