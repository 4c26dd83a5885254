// The SDL window: creation from the design, its scale, placement by its outer corner,
// presenting.
#include "platform/sdl/window.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/scale_factor.h"
#include "platform/sdl/desktop_scale.h"
#include "platform/sdl/display_drivers.h"
#include "platform/sdl/pixels.h"

namespace platform {
namespace {

// What a desktop's frame adds to the client area at factor 1: the design's single frame
// of 3 pixels a side and a title bar; a dense desktop draws its frame larger by its factor.
constexpr Extent kFrame{6, 33};

void SetIcon(SDL_Window* window, const tk::IconArt& icon) {
  if (icon.image.Empty()) return;
  std::vector<std::uint32_t> argb = IconToArgb(icon);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      argb.data(), icon.image.width, icon.image.height, 32, icon.image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);  // SDL keeps its own copy
  SDL_FreeSurface(surface);
}

// Whole units that hold at least pixels pixels.
int UnitsFor(int pixels, int pixels_per_unit) { return (pixels + pixels_per_unit - 1) / pixels_per_unit; }

}  // namespace

tk::Point WindowScale::ToDesign(int x, int y) const {
  return {FloorDiv(x * pixels_per_unit, scale), FloorDiv(y * pixels_per_unit, scale)};
}

int WindowScale::UnitScale() const {
  const int units = (scale + pixels_per_unit / 2) / pixels_per_unit;
  return units < 1 ? 1 : units;
}

Window::Window(tk::Form& form, const std::string& application_title) {
  // Not resizable: the desktop then offers no maximise either. High density allowed, so
  // that on Wayland SDL gives the window a buffer of the output's own pixels.
  window_ = SDL_CreateWindow(form.Caption.c_str(), form.Position.x, form.Position.y, form.ClientWidth(),
                             form.ClientHeight(), SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    error_ = SDL_GetError();
    return;
  }
  // The one choice of the display driver: everything that differs between desktops
  // (presenting, waiting, the tooltip, the scale, the description) asks it from here on.
  driver_ = ChooseDisplayDriver(window_);
  const DesktopScale desktop = ReadDesktopScale(window_, *driver_);
  scale_ = PickScale(form, desktop);
  if (scale_.scale != 1 || scale_.pixels_per_unit != 1) SizeForScale(form);
  // The designed place, blown up with the rest, but kept on the screen with its frame.
  const int factor = desktop.factor < 1 ? 1 : desktop.factor;
  const int ppu = scale_.pixels_per_unit;
  outer_corner_ = {form.Position.x * scale_.scale / ppu, form.Position.y * scale_.scale / ppu};
  SDL_Rect area;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (scale_.scale > 1 && display >= 0 && SDL_GetDisplayUsableBounds(display, &area) == 0) {
    outer_corner_.x = KeepOnArea(outer_corner_.x, UnitsFor(form.ClientWidth() * scale_.scale, ppu) +
                                                      UnitsFor(kFrame.width * factor, ppu), area.x, area.w);
    outer_corner_.y = KeepOnArea(outer_corner_.y, UnitsFor(form.ClientHeight() * scale_.scale, ppu) +
                                                      UnitsFor(kFrame.height * factor, ppu), area.y, area.h);
  }
  SDL_SetWindowPosition(window_, outer_corner_.x, outer_corner_.y);
  SetIcon(window_, form.Icon);
  driver_->Describe(form.Caption, application_title.empty() ? form.Caption : application_title, form.Icon);
  // Typing does nothing in the game, so no text input (and no input method) is needed.
  SDL_StopTextInput();

  std::string why;
  if (!MakePresenter(form, &why)) error_ = "no way to show the window (" + why + ")";
}

WindowScale Window::PickScale(const tk::Form& form, const DesktopScale& desktop) const {
  const int factor = desktop.factor < 1 ? 1 : desktop.factor;
  WindowScale picked;
  picked.pixels_per_unit = desktop.pixels_per_unit;
  picked.scale = ChooseScale({factor, ParseScale(std::getenv("KAVIX_SCALE")),
                              {form.ClientWidth(), form.ClientHeight()},
                              {kFrame.width * factor, kFrame.height * factor}, desktop.usable});
  return picked;
}

void Window::SizeForScale(const tk::Form& form) {
  SDL_SetWindowSize(window_, UnitsFor(form.ClientWidth() * scale_.scale, scale_.pixels_per_unit),
                    UnitsFor(form.ClientHeight() * scale_.scale, scale_.pixels_per_unit));
}

bool Window::MakePresenter(tk::Form& form, std::string* why) {
  if (lent_to_ != nullptr) lent_to_->ReturnFramebuffer();  // before the memory goes
  lent_to_ = nullptr;
  presenter_.reset();
  presenter_ = ChoosePresenter(*driver_, {window_, scale_.scale, scale_.pixels_per_unit, driver_->Name().c_str()}, why);
  if (presenter_ == nullptr) return false;
  const std::optional<tk::PixelView> shown = presenter_->PaintTarget();
  if (shown && form.LendFramebuffer(*shown)) lent_to_ = &form;
  return true;
}

bool Window::FollowOutputScale(tk::Form& form) {
  if (driver_ == nullptr) return false;
  const std::optional<int> output = driver_->TakeOutputScaleNews();
  if (!output || !presenter_ || !presenter_->OwnsBufferScale() || *output == scale_.pixels_per_unit) return false;
  // SDL still counts the output at its old scale: its units are the same, its pixels not.
  DesktopScale desktop = ReadDesktopScale(window_, *driver_);
  if (desktop.usable && desktop.pixels_per_unit > 0) {
    desktop.usable = Extent{desktop.usable->width / desktop.pixels_per_unit * *output,
                            desktop.usable->height / desktop.pixels_per_unit * *output};
  }
  desktop.factor = desktop.pixels_per_unit = *output;
  const WindowScale before = scale_;
  scale_ = PickScale(form, desktop);
  SizeForScale(form);
  std::string why;
  if (!MakePresenter(form, &why)) {
    // Back to the old factor, presented anew; the next scale news may try again.
    scale_ = before;
    SizeForScale(form);
    MakePresenter(form, &why);
  }
  form.InvalidateAll();
  return true;
}

Window::~Window() {
  if (lent_to_ != nullptr) lent_to_->ReturnFramebuffer();  // before the memory goes
  presenter_.reset();  // a renderer, and our own surface over the window, go before it
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  // The driver's own line to the display after the window, and before SDL's connection:
  // until SDL's window has gone the compositor may still name our objects (our outputs,
  // in the window surface's enter and leave) in events SDL reads while it goes.
  driver_.reset();
}

void Window::Show() {
  if (window_ == nullptr) return;
  SDL_ShowWindow(window_);
  SettlePosition();
}

void Window::SettlePosition() {
  if (settled_ || window_ == nullptr) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) return;
  // Without a window manager there is no frame: the client itself sits at the corner.
  if (top == 0 && left == 0) return;
  settled_ = true;
  const int want_x = outer_corner_.x + left;
  const int want_y = outer_corner_.y + top;
  int x = 0, y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  if (x != want_x || y != want_y) SDL_SetWindowPosition(window_, want_x, want_y);
}

bool Window::Present(tk::Form& form) {
  if (!Ok()) return false;
  if (!form.NeedsPaint()) return true;
  presenter_->BeforePainting();
  const std::vector<tk::Rect> damage = form.Paint();
  if (presenter_->Present(form.Framebuffer(), damage)) return true;
  error_ = presenter_->Error();
  return false;
}

}  // namespace platform
