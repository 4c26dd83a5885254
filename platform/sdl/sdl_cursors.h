// The screen cursor through SDL: the standard arrow and hand, and registered monochrome ones.
#pragma once

#include <map>

#include "platform/cursor_image.h"
#include "toolkit/ports.h"

struct SDL_Cursor;

namespace platform {

// Needs SDL video up. Each cursor is made once, kept, and freed with this object.
class SdlCursors : public tk::CursorPort {
 public:
  SdlCursors() = default;
  ~SdlCursors() override;
  SdlCursors(const SdlCursors&) = delete;
  SdlCursors& operator=(const SdlCursors&) = delete;

  bool Register(tk::CursorId id, const tk::CursorImage& image) override;
  void Show(tk::CursorId id) override;

  // The window's whole scale factor: registered cursors are made anew, blown up by it, so
  // they keep their size against the game's pixels. The desktop's own cursors keep the
  // size the desktop gives them.
  void SetScale(int scale);

  // The cursor Show(id) puts up (made on first use).
  SDL_Cursor* CursorFor(tk::CursorId id);

 private:
  SDL_Cursor* System(int sdl_system_cursor);
  void Replace(tk::CursorId id, SDL_Cursor* cursor);

  int scale_ = 1;
  std::map<tk::CursorId, tk::CursorImage> images_;
  std::map<tk::CursorId, SDL_Cursor*> registered_;
  std::map<int, SDL_Cursor*> system_;
  SDL_Cursor* shown_ = nullptr;
};

}  // namespace platform
