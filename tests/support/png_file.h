// Reading and writing a framebuffer as an RGB PNG file (libpng's simplified interface),
// for the golden frames.
#pragma once

#include <png.h>

#include <optional>
#include <string>
#include <vector>

#include "toolkit/bitmap.h"

namespace kavix_test {

// Moves a bitmap to and from a PNG through one packed run of 8-bit RGB bytes, three per pixel, row
// after row. The top byte of a tk::Color is not stored. A failed read gives nullopt and a failed
// write gives false, so callers have to look at the result.
inline std::optional<tk::Bitmap> ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  // The format has to be set before this, as the size is worked out from it: 2 x 2 pixels in RGB
  // take 12 bytes.
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  tk::Bitmap b(static_cast<int>(image.width), static_cast<int>(image.height));
  for (std::size_t i = 0; i < b.pixels.size(); ++i) b.pixels[i] = tk::Rgb(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
  return b;
}

inline bool WritePng(const std::string& path, const tk::Bitmap& b) {
  std::vector<png_byte> rgb;
  rgb.reserve(b.pixels.size() * 3);
  for (tk::Color c : b.pixels) {
    rgb.push_back((c >> 16) & 0xFF);
    rgb.push_back((c >> 8) & 0xFF);
    rgb.push_back(c & 0xFF);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(b.width);
  image.height = static_cast<png_uint_32>(b.height);
  image.format = PNG_FORMAT_RGB;
  // A row stride of 0 tells libpng the rows are packed without padding, as laid out above.
  return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

}  // namespace kavix_test
