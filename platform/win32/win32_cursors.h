// The screen cursor on Windows: the system's arrow and hand, and registered monochrome
// cursors made with CreateCursor, enlarged by the window's whole scale factor.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <vector>

#include "toolkit/ports.h"

namespace platform {

class Win32Cursors : public tk::CursorPort {
 public:
  Win32Cursors() = default;
  ~Win32Cursors() override;
  Win32Cursors(const Win32Cursors&) = delete;
  Win32Cursors& operator=(const Win32Cursors&) = delete;

  bool Register(tk::CursorId id, const tk::CursorImage& image) override;
  void Show(tk::CursorId id) override;

  // The cursor the client area shows now: WM_SETCURSOR puts it up.
  HCURSOR Current() const { return current_; }
  // The window's whole scale factor; registered cursors are made anew at it.
  void SetScale(int scale);
  // Tells whether the pointer is over the client area, where Show takes effect at once.
  void SetPointerInside(bool inside) { inside_ = inside; }

 private:
  struct Registered {
    tk::CursorImage image;
    HCURSOR cursor = nullptr;
  };
  HCURSOR For(tk::CursorId id) const;

  std::map<tk::CursorId, Registered> registered_;
  tk::CursorId shown_id_ = tk::crArrow;
  HCURSOR current_ = LoadCursorW(nullptr, IDC_ARROW);
  int scale_ = 1;
  bool inside_ = false;
};

// The AND and XOR planes CreateCursor takes, each rows of width*scale/8 bytes, for image
// (in the SDL_CreateCursor layout) enlarged scale times. Empty when image is unusable.
struct CursorPlanes {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> and_plane;  // 1: the screen shows through
  std::vector<std::uint8_t> xor_plane;  // with and 0: 1 white, 0 black
};
CursorPlanes ToCursorPlanes(const tk::CursorImage& image, int scale);

}  // namespace platform
