// The toolkit's pictures in the layouts SDL takes: the icon as ARGB, the framebuffer onto
// a window surface of whatever format the display has, at the window's whole scale.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/geometry.h"
#include "toolkit/pixel_view.h"

struct SDL_Surface;

namespace platform {

// One 0xAARRGGBB pixel per icon pixel, row by row: opaque colour, or 0 where the icon's
// mask lets the desktop through. An icon without a mask is opaque throughout.
std::vector<std::uint32_t> IconToArgb(const tk::IconArt& icon);

// Copies the part of r that lies on both the framebuffer and the surface, converting
// from 0x00RRGGBB to the surface's format; returns the part copied.
tk::Rect CopyToSurface(tk::ConstPixelView framebuffer, const tk::Rect& r, SDL_Surface* surface);

// The same, each framebuffer pixel becoming a scale x scale square: copies the part of r
// whose squares lie wholly on the surface and returns the surface's rectangle it filled.
// row is scratch space, kept by the caller between calls.
tk::Rect CopyScaledToSurface(tk::ConstPixelView framebuffer, const tk::Rect& r, int scale, SDL_Surface* surface,
                             std::vector<std::uint32_t>& row);

}  // namespace platform
