// The game's one window on the desktop: made from the form's design, fed from its
// framebuffer through the window surface.
#pragma once

#include <string>

#include "toolkit/form.h"

struct SDL_Window;

namespace platform {

class Window {
 public:
  // A fixed-size window with the form's client size, caption and icon, not yet shown.
  explicit Window(const tk::TForm& form);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool Ok() const { return window_ != nullptr; }
  const std::string& Error() const { return error_; }
  SDL_Window* Handle() const { return window_; }

  void Show();
  // The design places the outer corner; SDL places the client area. Once the window
  // manager has said how wide its frame is, the client is moved so the frame's corner
  // lands on the designed point. Cheap to call after every batch of events.
  void SettlePosition();
  // Paints what the form has marked and copies only those rectangles to the screen.
  void Present(tk::TForm& form);

 private:
  SDL_Window* window_ = nullptr;
  std::string error_;
  tk::Point outer_corner_;
  bool settled_ = false;
};

}  // namespace platform
