// Converting the toolkit's 0x00RRGGBB pictures for SDL.
#include "platform/sdl/pixels.h"

#include <SDL.h>

namespace platform {

// Alpha comes from the mask alone: whatever the top byte of an image pixel holds is dropped, so
// 0x00123456 turns into 0xFF123456 where the mask byte is 0, and into 0 where it is anything else.
std::vector<std::uint32_t> IconToArgb(const tk::IconArt& icon) {
  const tk::Bitmap& image = icon.image;
  std::vector<std::uint32_t> argb(image.pixels.size());
  // A mask of any other length counts as no mask, which keeps transparent[i] within bounds below.
  const bool masked = icon.transparent.size() == image.pixels.size();
  for (size_t i = 0; i < argb.size(); ++i) {
    const bool clear = masked && icon.transparent[i] != 0;
    argb[i] = clear ? 0u : (0xFF000000u | (image.pixels[i] & 0x00FFFFFFu));
  }
  return argb;
}

tk::Rect CopyToSurface(tk::ConstPixelView framebuffer, const tk::Rect& r, SDL_Surface* surface) {
  if (surface == nullptr) return {};
  // One rectangle serves both sides, since a pixel keeps its position; clipping to both sizes
  // keeps the reads and the writes in bounds.
  const tk::Rect part = tk::Intersect(
      tk::Intersect(r, {0, 0, framebuffer.width, framebuffer.height}), {0, 0, surface->w, surface->h});
  if (part.Empty()) return {};
  const void* src = &framebuffer.At(part.left, part.top);
  // The stride counts pixels, SDL's pitch counts bytes.
  const int src_pitch = framebuffer.stride * 4;
  const bool locked = SDL_MUSTLOCK(surface);
  if (locked && SDL_LockSurface(surface) != 0) return {};
  // Taken only after locking, because a surface that needs a lock has valid pixels only while it
  // is held.
  auto* dst = static_cast<std::uint8_t*>(surface->pixels) + static_cast<size_t>(part.top) * surface->pitch +
              static_cast<size_t>(part.left) * surface->format->BytesPerPixel;
  // 0x00RRGGBB as native 32-bit words is SDL's XRGB8888; the same format is a plain copy.
  const int result = SDL_ConvertPixels(part.width, part.height, SDL_PIXELFORMAT_XRGB8888, src, src_pitch,
                                       surface->format->format, dst, surface->pitch);
  if (locked) SDL_UnlockSurface(surface);
  // A failed conversion gives the same empty rectangle as nothing to copy.
  return result == 0 ? part : tk::Rect{};
}

namespace {

// One row of pixels, each repeated scale times; the common factors with the count known
// to the compiler, which then writes them in wide stores.
template <int kScale>
void RepeatEach(const std::uint32_t* src, int count, std::uint32_t* out) {
  for (int x = 0; x < count; ++x)
    for (int i = 0; i < kScale; ++i) out[x * kScale + i] = src[x];
}

// The caller provides room for count * scale pixels at out.
void BlowUpRow(const std::uint32_t* src, int count, int scale, std::uint32_t* out) {
  switch (scale) {
    case 2: return RepeatEach<2>(src, count, out);
    case 3: return RepeatEach<3>(src, count, out);
    case 4: return RepeatEach<4>(src, count, out);
    default:
      for (int x = 0; x < count; ++x)
        for (int i = 0; i < scale; ++i) *out++ = src[x];
  }
}

}  // namespace

tk::Rect CopyScaledToSurface(tk::ConstPixelView framebuffer, const tk::Rect& r, int scale, SDL_Surface* surface,
                             std::vector<std::uint32_t>& row) {
  if (scale <= 1) return CopyToSurface(framebuffer, r, surface);
  if (surface == nullptr) return {};
  // The surface is measured in whole squares: at scale 3 a 100 x 50 surface takes 33 x 16
  // framebuffer pixels, and the last column and two rows stay untouched.
  const tk::Rect part = tk::Intersect(tk::Intersect(r, {0, 0, framebuffer.width, framebuffer.height}),
                                      {0, 0, surface->w / scale, surface->h / scale});
  if (part.Empty()) return {};
  const int width = part.width * scale;
  row.resize(static_cast<size_t>(width));
  const int bytes_per_pixel = surface->format->BytesPerPixel;
  const size_t row_bytes = static_cast<size_t>(width) * bytes_per_pixel;
  const bool locked = SDL_MUSTLOCK(surface);
  if (locked && SDL_LockSurface(surface) != 0) return {};
  // The framebuffer's own format (X11's usual visual) takes the blown-up row directly.
  const bool same_format = surface->format->format == SDL_PIXELFORMAT_XRGB8888;
  bool ok = true;
  for (int y = part.top; ok && y < part.Bottom(); ++y) {
    const std::uint32_t* src = &framebuffer.At(part.left, y);
    // The square's top-left corner: at scale 3 with 4 bytes a pixel, framebuffer pixel (10, 5)
    // starts on surface row 15, 120 bytes in.
    auto* dst = static_cast<std::uint8_t*>(surface->pixels) + static_cast<size_t>(y) * scale * surface->pitch +
                static_cast<size_t>(part.left) * scale * bytes_per_pixel;
    BlowUpRow(src, part.width, scale, same_format ? reinterpret_cast<std::uint32_t*>(dst) : row.data());
    // The first of the square's rows is written; the others are copies of it.
    if (!same_format) {
      ok = SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_XRGB8888, row.data(), width * 4, surface->format->format, dst,
                             surface->pitch) == 0;
    }
    // Copies only the filled width, not the whole pitch, so pixels beside the damaged part
    // survive. By now the row is in the surface's format, so each framebuffer row is converted at
    // most once.
    for (int i = 1; ok && i < scale; ++i) SDL_memcpy(dst + static_cast<size_t>(i) * surface->pitch, dst, row_bytes);
  }
  if (locked) SDL_UnlockSurface(surface);
  // Rows done before the failure stay on the surface, though none are reported.
  if (!ok) return {};
  return {part.left * scale, part.top * scale, width, part.height * scale};
}

}  // namespace platform
