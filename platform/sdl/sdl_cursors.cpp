// Cursors through SDL, each made once.
#include "platform/sdl/sdl_cursors.h"

#include <SDL.h>

namespace platform {

bool CursorImageUsable(const tk::CursorImage& image) {
  if (image.width <= 0 || image.height <= 0 || image.width % 8 != 0) return false;
  const size_t bytes = static_cast<size_t>(image.width / 8) * image.height;
  return image.data.size() == bytes && image.mask.size() == bytes && image.hot_x >= 0 &&
         image.hot_x < image.width && image.hot_y >= 0 && image.hot_y < image.height;
}

SdlCursors::~SdlCursors() {
  for (auto& [id, cursor] : registered_) SDL_FreeCursor(cursor);
  for (auto& [kind, cursor] : system_) SDL_FreeCursor(cursor);
}

bool SdlCursors::Register(tk::TCursor id, const tk::CursorImage& image) {
  if (!CursorImageUsable(image)) return false;
  SDL_Cursor* cursor = SDL_CreateCursor(image.data.data(), image.mask.data(), image.width, image.height,
                                        image.hot_x, image.hot_y);
  if (cursor == nullptr) return false;
  auto [it, fresh] = registered_.emplace(id, cursor);
  if (!fresh) {
    // Re-registering replaces the old image; it must not stay on screen once freed.
    if (shown_ == it->second) {
      SDL_SetCursor(cursor);
      shown_ = cursor;
    }
    SDL_FreeCursor(it->second);
    it->second = cursor;
  }
  return true;
}

SDL_Cursor* SdlCursors::System(int sdl_system_cursor) {
  auto it = system_.find(sdl_system_cursor);
  if (it != system_.end()) return it->second;
  SDL_Cursor* cursor = SDL_CreateSystemCursor(static_cast<SDL_SystemCursor>(sdl_system_cursor));
  if (cursor != nullptr) system_.emplace(sdl_system_cursor, cursor);
  return cursor;
}

SDL_Cursor* SdlCursors::CursorFor(tk::TCursor id) {
  auto it = registered_.find(id);
  if (it != registered_.end()) return it->second;
  return System(id == tk::crHandPoint ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
}

void SdlCursors::Show(tk::TCursor id) {
  SDL_Cursor* cursor = CursorFor(id);
  if (cursor == nullptr || cursor == shown_) return;
  SDL_SetCursor(cursor);
  shown_ = cursor;
}

}  // namespace platform
