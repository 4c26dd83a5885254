// Cursors through SDL, each made once.
#include "platform/sdl/sdl_cursors.h"

#include <SDL.h>

namespace platform {

tk::CursorImage ScaleCursorImage(const tk::CursorImage& image, int scale) {
  if (scale <= 1 || !CursorImageUsable(image)) return image;
  tk::CursorImage out;
  out.width = image.width * scale;
  out.height = image.height * scale;
  out.hot_x = image.hot_x * scale;
  out.hot_y = image.hot_y * scale;
  // One bit a pixel in whole bytes: a 32-pixel row takes 4 bytes, and 8 at scale 2. A width that
  // is no multiple of 8 would lose its last bits here.
  const int in_stride = image.width / 8, out_stride = out.width / 8;
  out.data.assign(static_cast<size_t>(out_stride) * out.height, 0);
  out.mask.assign(out.data.size(), 0);
  // Bits run from the most significant one, left to right, as SDL_CreateCursor reads them.
  const auto blow_up = [&](const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& result) {
    for (int y = 0; y < out.height; ++y) {
      for (int x = 0; x < out.width; ++x) {
        const int sx = x / scale, sy = y / scale;
        // At scale 2, x = 21 reads source pixel 10, which is byte 1 shifted right by 5, and sets
        // 0x04 in byte 2 of the output row. Clear bits need no write, as the output starts zeroed.
        if ((in[static_cast<size_t>(sy) * in_stride + sx / 8] >> (7 - sx % 8)) & 1) {
          result[static_cast<size_t>(y) * out_stride + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
      }
    }
  };
  blow_up(image.data, out.data);
  blow_up(image.mask, out.mask);
  return out;
}

// The two maps own the cursors; shown_ only points at one of them and is not freed itself.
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
  // Kept at its original size and only once its cursor exists, so SetScale always blows up from
  // the original: going from 2 to 3 gives three times the size, not six.
  images_[id] = image;
  Replace(id, cursor);
  return true;
}

// Takes ownership of cursor. When the id is already there, emplace changes nothing and yields the
// old entry, which is swapped by hand below.
void SdlCursors::Replace(tk::CursorId id, SDL_Cursor* cursor) {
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
  // Set before the loop, so cursors registered later are made at this scale too.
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
  // A failure is not remembered, so the next call tries again.
  if (cursor != nullptr) system_.emplace(sdl_system_cursor, cursor);
  return cursor;
}

SDL_Cursor* SdlCursors::CursorFor(tk::CursorId id) {
  auto it = registered_.find(id);
  if (it != registered_.end()) return it->second;
  return System(id == tk::crHandPoint ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
}

// With no cursor to be had, the one on screen stays. Comparing pointers is enough because Replace
// moves shown_ along whenever it frees the cursor being shown.
void SdlCursors::Show(tk::CursorId id) {
  SDL_Cursor* cursor = CursorFor(id);
  if (cursor == nullptr || cursor == shown_) return;
  SDL_SetCursor(cursor);
  shown_ = cursor;
}

}  // namespace platform
