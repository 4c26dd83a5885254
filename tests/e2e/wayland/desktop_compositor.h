// A private Wayland desktop of the kind players run (KWin, mutter, weston) for one test:
// the compositor nested in a window of its own private Xvfb, which gives it a seat, lets
// the test read its output pixel for pixel and send it real input through XTEST.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "harness/image.h"
#include "harness/process.h"
#include "harness/temp_dir.h"
#include "harness/x_client.h"
#include "harness/xvfb.h"

namespace e2e {

enum class Compositor { kKWin, kMutter, kWeston };
const char* NameOf(Compositor compositor);

class DesktopCompositor {
 public:
  // One output of width x height pixels at the given whole scale (mutter alone offers one
  // above 1 when nested). Throws, saying why, if the compositor does not come up.
  DesktopCompositor(Compositor compositor, int width, int height, int scale = 1);
  ~DesktopCompositor();
  DesktopCompositor(const DesktopCompositor&) = delete;
  DesktopCompositor& operator=(const DesktopCompositor&) = delete;

  Compositor Kind() const { return kind_; }
  // The compositor's process, and its X server's, for their CPU.
  pid_t Pid() const { return compositor_; }
  pid_t ServerPid() const { return xvfb_->Pid(); }
  int Scale() const { return scale_; }
  // What a client needs to find this compositor.
  std::map<std::string, std::string> ClientEnv() const;
  // The compositor's output as the Xvfb shows it (the output's own pixels).
  Image Screen();
  // Where picture shows on the output whole (the top-left pixel of the first exact match),
  // or x = -1 where it shows nowhere.
  Rect Find(const Image& picture);
  // Real input at an output pixel.
  void MoveTo(int x, int y);
  void Click(int x, int y);
  // The pointer at the output's bottom-right corner, where the compositor draws it over
  // nothing of ours.
  void PointerAway();
  // Closes the window whose client area is at area as the compositor's own close does: its
  // close button (drawn by the client through libdecor on mutter and weston), or KWin's
  // close action. False if the compositor could not be asked.
  bool Close(const Rect& area);
  // What the compositor has said so far.
  std::string Log() const;

 private:
  bool RunKWinScript(const std::string& script);
  // Whether the compositor's window, as large as its output, is mapped on the X server.
  bool OutputShows();

  Compositor kind_;
  int width_, height_, scale_;
  TempDir runtime_;
  std::unique_ptr<PrivateXvfb> xvfb_;
  std::unique_ptr<XClient> x_;
  ChildProcess session_;  // the session bus, with the compositor as its one child
  pid_t compositor_ = -1;
  std::string bus_;
  int scripts_ = 0;
};

}  // namespace e2e
