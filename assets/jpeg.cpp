// Decodes a JPEG from memory with stb_image, compiled into the game for every platform.
// Only a whole file decodes: stb_image reads on to the end marker and refuses a file
// that stops before it, so a cut-short title picture gives no picture, never grey rows.
#include <climits>

#include "assets/decoders.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_NO_FAILURE_STRINGS
#define STBI_MAX_DIMENSIONS assets::kMaxPictureSide
#include <stb_image.h>

namespace assets {

std::optional<tk::Bitmap> DecodeJpeg(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr || size == 0 || size > INT_MAX) return std::nullopt;
  int width = 0, height = 0, components = 0;
  stbi_uc* rgb = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &components, 3);
  if (rgb == nullptr) return std::nullopt;
  tk::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const stbi_uc* p = rgb + (static_cast<std::size_t>(y) * width + x) * 3;
      bitmap.At(x, y) = tk::Rgb(p[0], p[1], p[2]);
    }
  }
  stbi_image_free(rgb);
  return bitmap;
}

}  // namespace assets
