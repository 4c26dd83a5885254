// Starting KWin, mutter or weston nested on a private Xvfb, each with its own session bus,
// and reading and driving its output through that X server.
#include "wayland/desktop_compositor.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "harness/wait.h"

namespace e2e {
namespace {

constexpr const char* kSocket = "wayland-kavix";

// Weston's desktop without its panel, on a background no picture of ours has, and no
// input method client (none is installed beside it).
constexpr const char* kWestonIni =
    "[core]\nidle-time=0\n[shell]\npanel-position=none\nbackground-color=0xff204060\n[input-method]\npath=\n";

// libdecor's title bar (drawn by the game through SDL where the compositor draws no frame)
// is 24 units high, its close button the last at its right end.
constexpr int kTitleBar = 24;
constexpr int kCloseFromRight = 16;

std::string Number(int n) { return std::to_string(n); }

}  // namespace

const char* NameOf(Compositor compositor) {
  switch (compositor) {
    case Compositor::kKWin: return "KWin";
    case Compositor::kMutter: return "mutter";
    case Compositor::kWeston: return "weston";
  }
  return "?";
}

DesktopCompositor::DesktopCompositor(Compositor compositor, int width, int height, int scale)
    : kind_(compositor), width_(width), height_(height), scale_(scale) {
  // The compositor's window takes the output's pixels at the screen's top-left corner.
  xvfb_ = std::make_unique<PrivateXvfb>(Number(width + 64) + "x" + Number(height + 64));
  x_ = std::make_unique<XClient>(xvfb_->Display());
  chmod(runtime_.Path().c_str(), 0700);
  std::filesystem::create_directories(runtime_ / "config");

  SpawnOptions options;
  const std::string runtime = runtime_.Path().string();
  options.env = {{"XDG_RUNTIME_DIR", runtime},
                 {"XDG_CONFIG_HOME", (runtime_ / "config").string()},
                 {"HOME", runtime},
                 {"DISPLAY", xvfb_->Display()},
                 {"GSETTINGS_BACKEND", "memory"}};
  options.unset = {"WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "SWAYSOCK"};
  options.output_file = (runtime_ / "compositor.log").string();
  // The session bus lives as long as its child, which tells its process and the bus.
  options.argv = {"dbus-run-session", "--", "sh", "-c",
                  "echo $$ > \"$XDG_RUNTIME_DIR/pid\"; echo \"$DBUS_SESSION_BUS_ADDRESS\" > \"$XDG_RUNTIME_DIR/bus\"; "
                  "exec \"$@\"",
                  "sh"};
  std::vector<std::string> command;
  switch (compositor) {
    case Compositor::kKWin: {
      // KWin's own file carries capabilities, which cannot be executed where the tests
      // run unprivileged in a container; a copy carries none.
      const std::filesystem::path copy = runtime_ / "kwin_wayland";
      std::error_code error;
      std::filesystem::copy_file("/usr/bin/kwin_wayland", copy, error);
      if (error) throw std::runtime_error("KWin cannot run here: no /usr/bin/kwin_wayland to copy (" + error.message() + ")");
      command = {copy.string(), "--x11-display", xvfb_->Display(), "--socket", kSocket, "--width", Number(width / scale),
                 "--height", Number(height / scale), "--scale", Number(scale), "--no-lockscreen", "--no-kactivities",
                 "--no-global-shortcuts"};
      break;
    }
    case Compositor::kMutter:
      options.env["MUTTER_DEBUG_DUMMY_MODE_SPECS"] = Number(width) + "x" + Number(height);
      options.env["MUTTER_DEBUG_DUMMY_MONITOR_SCALES"] = Number(scale);
      command = {"mutter", "--nested", "--wayland", "--no-x11", "--wayland-display", kSocket};
      break;
    case Compositor::kWeston:
      WriteFile(runtime_ / "weston.ini", kWestonIni);
      command = {"weston", "--config=" + (runtime_ / "weston.ini").string(), "--backend=x11-backend.so",
                 std::string("--socket=") + kSocket, "--width=" + Number(width / scale),
                 "--height=" + Number(height / scale), "--scale=" + Number(scale)};
      break;
  }
  options.argv.insert(options.argv.end(), command.begin(), command.end());
  session_ = ChildProcess(options);

  std::error_code error;
  const bool up = WaitUntil(
      [&] {
        return (std::filesystem::exists(runtime_ / kSocket, error) && std::filesystem::exists(runtime_ / "bus", error)) ||
               !session_.Running();
      },
      seconds(30));
  if (!up || !session_.Running()) {
    throw std::runtime_error(std::string(NameOf(compositor)) + " did not come up:\n" + Log());
  }
  // Its window on the X server: pointer moves made before it shows may never reach it.
  if (!WaitUntil([&] { return OutputShows(); }, seconds(20), milliseconds(50))) {
    throw std::runtime_error(std::string(NameOf(compositor)) + "'s output never showed on the X server:\n" + Log());
  }
  compositor_ = std::stoi(ReadFile(runtime_ / "pid"));
  bus_ = ReadFile(runtime_ / "bus");
  while (!bus_.empty() && bus_.back() == '\n') bus_.pop_back();
}

DesktopCompositor::~DesktopCompositor() {
  if (compositor_ > 0) kill(compositor_, SIGTERM);
  int status = 0;
  if (!session_.WaitForEnd(seconds(10), &status) && compositor_ > 0) kill(compositor_, SIGKILL);
  session_.End();
}

bool DesktopCompositor::OutputShows() {
  Display* display = x_->Raw();
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return false;
  bool shows = false;
  for (unsigned i = 0; i < count && !shows; ++i) {
    XWindowAttributes a;
    shows = XGetWindowAttributes(display, children[i], &a) != 0 && a.map_state == IsViewable && a.width >= width_ &&
            a.height >= height_;
  }
  if (children != nullptr) XFree(children);
  return shows;
}

std::map<std::string, std::string> DesktopCompositor::ClientEnv() const {
  return {{"WAYLAND_DISPLAY", kSocket}, {"XDG_RUNTIME_DIR", runtime_.Path().string()}};
}

std::string DesktopCompositor::Log() const { return ReadFile(runtime_ / "compositor.log"); }

Image DesktopCompositor::Screen() {
  Display* display = x_->Raw();
  const int screen = DefaultScreen(display);
  return x_->CaptureScreen({0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)});
}

Rect DesktopCompositor::Find(const Image& picture) {
  const Image screen = Screen();
  if (picture.Empty() || screen.Empty()) return {-1, 0, 0, 0};
  // The search starts from the picture's rarest colour, which few screen pixels share.
  std::unordered_map<std::uint32_t, int> counts;
  auto key = [](Rgb c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; };
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) ++counts[key(picture.At(x, y))];
  int ax = 0, ay = 0, fewest = picture.Width() * picture.Height() + 1;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const int n = counts[key(picture.At(x, y))];
      if (n < fewest) fewest = n, ax = x, ay = y;
    }
  const Rgb anchor = picture.At(ax, ay);
  for (int sy = ay; sy + picture.Height() - ay <= screen.Height(); ++sy)
    for (int sx = ax; sx + picture.Width() - ax <= screen.Width(); ++sx) {
      if (screen.At(sx, sy) != anchor) continue;
      const int ox = sx - ax, oy = sy - ay;
      bool same = true;
      for (int y = 0; y < picture.Height() && same; ++y)
        for (int x = 0; x < picture.Width() && same; ++x) same = screen.At(ox + x, oy + y) == picture.At(x, y);
      if (same) return {ox, oy, picture.Width(), picture.Height()};
    }
  return {-1, 0, 0, 0};
}

void DesktopCompositor::MoveTo(int x, int y) { x_->MoveToScreen(x, y); }

void DesktopCompositor::Click(int x, int y) {
  // A move even where the pointer already is: a compositor gives the pointer to the
  // surface under it on motion, and the surface under it may have changed since.
  x_->MoveToScreen(x + 1, y);
  std::this_thread::sleep_for(milliseconds(20));
  x_->MoveToScreen(x, y);
  std::this_thread::sleep_for(milliseconds(50));
  x_->Press();
  std::this_thread::sleep_for(milliseconds(30));
  x_->Release();
}

void DesktopCompositor::PointerAway() {
  // Out of the compositor's window and back in, so that it hears the pointer enter
  // whatever it heard before; and inside the output, since a compositor the pointer has
  // left keeps drawing it where it left.
  x_->MoveToScreen(width_ + 16, height_ + 16);
  std::this_thread::sleep_for(milliseconds(20));
  x_->MoveToScreen(width_ - 1, height_ - 1);
}

bool DesktopCompositor::Close(const Rect& area) {
  if (kind_ == Compositor::kKWin) {
    // KWin draws the frame where its decoration plugin is installed; its close action is
    // the same either way.
    return RunKWinScript("workspace.clientList().forEach(function (c) { if (c.normalWindow) c.closeWindow(); });");
  }
  Click(area.Right() - kCloseFromRight * scale_, area.y - kTitleBar * scale_ / 2);
  return true;
}

bool DesktopCompositor::RunKWinScript(const std::string& script) {
  const std::filesystem::path file = runtime_ / ("script" + Number(++scripts_) + ".js");
  WriteFile(file, script);
  const EnvChanges env = {{"DBUS_SESSION_BUS_ADDRESS", bus_}};
  auto call = [&](const std::vector<std::string>& what) {
    std::vector<std::string> argv = {"dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin"};
    argv.insert(argv.end(), what.begin(), what.end());
    return RunToEnd(argv, env, 10000).exit_status == 0;
  };
  return call({"/Scripting", "org.kde.kwin.Scripting.loadScript", "string:" + file.string(),
               "string:kavix-test-" + Number(scripts_)}) &&
         call({"/Scripting", "org.kde.kwin.Scripting.start"});
}

}  // namespace e2e
