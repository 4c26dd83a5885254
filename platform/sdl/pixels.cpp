// Converting the toolkit's 0x00RRGGBB pictures for SDL.
#include "platform/sdl/pixels.h"

#include <SDL.h>

namespace platform {

std::vector<std::uint32_t> IconToArgb(const tk::TIcon& icon) {
  const tk::TBitmap& image = icon.image;
  std::vector<std::uint32_t> argb(image.pixels.size());
  const bool masked = icon.transparent.size() == image.pixels.size();
  for (size_t i = 0; i < argb.size(); ++i) {
    const bool clear = masked && icon.transparent[i] != 0;
    argb[i] = clear ? 0u : (0xFF000000u | (image.pixels[i] & 0x00FFFFFFu));
  }
  return argb;
}

tk::Rect CopyToSurface(const tk::TBitmap& framebuffer, const tk::Rect& r, SDL_Surface* surface) {
  if (surface == nullptr) return {};
  const tk::Rect part = tk::Intersect(
      tk::Intersect(r, {0, 0, framebuffer.width, framebuffer.height}), {0, 0, surface->w, surface->h});
  if (part.Empty()) return {};
  const auto* src = reinterpret_cast<const std::uint8_t*>(framebuffer.pixels.data()) +
                    (static_cast<size_t>(part.top) * framebuffer.width + part.left) * 4;
  const int src_pitch = framebuffer.width * 4;
  const bool locked = SDL_MUSTLOCK(surface);
  if (locked && SDL_LockSurface(surface) != 0) return {};
  auto* dst = static_cast<std::uint8_t*>(surface->pixels) + static_cast<size_t>(part.top) * surface->pitch +
              static_cast<size_t>(part.left) * surface->format->BytesPerPixel;
  // 0x00RRGGBB as native 32-bit words is SDL's XRGB8888; the same format is a plain copy.
  const int result = SDL_ConvertPixels(part.width, part.height, SDL_PIXELFORMAT_XRGB8888, src, src_pitch,
                                       surface->format->format, dst, surface->pitch);
  if (locked) SDL_UnlockSurface(surface);
  return result == 0 ? part : tk::Rect{};
}

}  // namespace platform
