// What differs between the display drivers under SDL's window (X11, Wayland): one
// interface, chosen once where the window is made (display_drivers.cpp), and asked by
// nothing else which driver runs. A driver without a way of its own leaves the generic
// one to serve: SDL's window surface or renderer, SDL's own wait, the tooltip drawn
// inside the game's window. DisplayDriver itself is that generic driver (offscreen, or
// Wayland where our own line to the compositor cannot start).
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/sdl/presenter.h"
#include "toolkit/bitmap.h"
#include "toolkit/geometry.h"

namespace platform {

struct WindowScale;

// A sleep on the display's own connection, cheaper than SDL's wait.
class ConnectionWait {
 public:
  virtual ~ConnectionWait() = default;
  // Blocks until input may be pending (true) or the monotonic clock has reached until
  // (false); with no until it waits for input alone.
  virtual bool Wait(std::optional<std::chrono::steady_clock::time_point> until) = 0;
};

// A tooltip in a window of its own beside the game's, outside it where it must be.
class TooltipWindow {
 public:
  virtual ~TooltipWindow() = default;
  // Replaces any tooltip up with picture (design pixels, blown up with the game) whose
  // corner lies at at, design pixels from the corner of the game window's client area.
  virtual void Show(const tk::Bitmap& picture, tk::Point at) = 0;
  virtual void Hide() = 0;
  // Its SDL window was uncovered (see kTooltipWindowData): it draws itself again.
  virtual void Exposed() {}
};

// The SDL window data under which a tooltip's own SDL window names its TooltipWindow.
constexpr const char* kTooltipWindowData = "kavix.tooltip";

class DisplayDriver {
 public:
  // name: SDL's name of the video driver, for messages.
  explicit DisplayDriver(std::string name) : name_(std::move(name)) {}
  virtual ~DisplayDriver() = default;
  DisplayDriver(const DisplayDriver&) = delete;
  DisplayDriver& operator=(const DisplayDriver&) = delete;

  const std::string& Name() const { return name_; }

  // The scale source: the whole factor the desktop's settings ask of the window, which
  // holds pixels_per_unit pixels in each of SDL's window units.
  virtual int DesktopFactor(int /*pixels_per_unit*/) const { return 1; }
  // The window's description to the desktop's shell beyond what SDL gives it: caption,
  // the program's name on the taskbar and in the task switcher, the icon.
  virtual void Describe(const std::string& /*caption*/, const std::string& /*application_title*/,
                        const tk::IconArt& /*icon*/) {}
  // The driver's own way of presenting, tried before the generic ones: its name (nullptr
  // where it has none), and the way made, or nullptr with the reason in *why.
  virtual const char* PresenterName() const { return nullptr; }
  virtual std::unique_ptr<Presenter> MakePresenter(const PresenterTarget& /*target*/, std::string* /*why*/) {
    return nullptr;
  }
  // The sleep on the display's connection; nullptr where SDL's own wait serves.
  virtual std::unique_ptr<ConnectionWait> MakeWait() { return nullptr; }
  // A tooltip window for the window at scale; nullptr where the form draws the tooltip
  // inside itself.
  virtual std::unique_ptr<TooltipWindow> MakeTooltipWindow(const WindowScale& /*scale*/) { return nullptr; }
  // Once after an output has changed its scale under the window: the scale it now asks
  // for (which SDL does not follow). Nothing otherwise, or where the driver cannot tell.
  virtual std::optional<int> TakeOutputScaleNews() { return std::nullopt; }
  // How a lost display is told: the line for the player once the display has gone from
  // under the game (SDL's pump then says quit, which is no player's choice). Nothing
  // while it is there, or where the driver cannot tell.
  virtual std::optional<std::string> LostDisplay() const { return std::nullopt; }

 private:
  std::string name_;
};

}  // namespace platform
