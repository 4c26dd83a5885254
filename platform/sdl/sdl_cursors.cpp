// Cursors through SDL, each made once.
#include "platform/sdl/sdl_cursors.h"

#include <SDL.h>

namespace platform {

// Keeps registered cursors by id and the desktop's by SDL number, and remembers the last one put
// up. Showing an id looks among the registered first, then falls back to a desktop cursor. Source
// images are kept too, so a new scale can rebuild the registered cursors.
SdlCursors::~SdlCursors() {
  for (auto& [id, cursor] : registered_) SDL_FreeCursor(cursor);
  for (auto& [kind, cursor] : system_) SDL_FreeCursor(cursor);
}

namespace {

SDL_Cursor* MakeCursor(const tk::CursorImage& image, int scale) {
  const tk::CursorImage big = ScaleCursorImage(image, scale);
  return SDL_CreateCursor(big.data.data(), big.mask.data(), big.width, big.height, big.hot_x, big.hot_y);
}

}  // namespace

bool SdlCursors::Register(tk::CursorId id, const tk::CursorImage& image) {
  if (!CursorImageUsable(image)) return false;
  SDL_Cursor* cursor = MakeCursor(image, scale_);
  if (cursor == nullptr) return false;
  // Stored unscaled, so scales never compound: going from 2 to 3 gives three times the size, not
  // six. A failed registration returns earlier and leaves the id's previous image and cursor.
  images_[id] = image;
  Replace(id, cursor);
  return true;
}

void SdlCursors::Replace(tk::CursorId id, SDL_Cursor* cursor) {
  // For a known id emplace changes nothing, so it->second is still the old cursor below.
  auto [it, fresh] = registered_.emplace(id, cursor);
  if (fresh) return;
  // The old image must not stay on screen once freed.
  if (shown_ == it->second) {
    SDL_SetCursor(cursor);
    shown_ = cursor;
  }
  SDL_FreeCursor(it->second);
  it->second = cursor;
}

void SdlCursors::SetScale(int scale) {
  if (scale < 1 || scale == scale_) return;
  scale_ = scale;
  for (const auto& [id, image] : images_) {
    // A cursor that cannot be made larger stays as it was.
    if (SDL_Cursor* cursor = MakeCursor(image, scale_)) Replace(id, cursor);
  }
}

SDL_Cursor* SdlCursors::System(int sdl_system_cursor) {
  auto it = system_.find(sdl_system_cursor);
  if (it != system_.end()) return it->second;
  SDL_Cursor* cursor = SDL_CreateSystemCursor(static_cast<SDL_SystemCursor>(sdl_system_cursor));
  // A failure is not stored, so the next call tries again.
  if (cursor != nullptr) system_.emplace(sdl_system_cursor, cursor);
  return cursor;
}

SDL_Cursor* SdlCursors::CursorFor(tk::CursorId id) {
  auto it = registered_.find(id);
  if (it != registered_.end()) return it->second;
  return System(id == tk::crHandPoint ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
}

void SdlCursors::Show(tk::CursorId id) {
  SDL_Cursor* cursor = CursorFor(id);
  if (cursor == nullptr || cursor == shown_) return;
  SDL_SetCursor(cursor);
  shown_ = cursor;
}

}  // namespace platform
