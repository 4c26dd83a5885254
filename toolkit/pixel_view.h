// A window onto 32-bit pixels that someone else owns: a Bitmap's, or an image the
// platform shows. Rows lie stride pixels apart, which may be more than the width.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "toolkit/bitmap.h"

namespace tk {

template <class Pixel>
struct BasicPixelView {
  using Store = std::conditional_t<std::is_const_v<Pixel>, const Bitmap, Bitmap>;

  Pixel* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;  // pixels from the start of one row to the start of the next

  BasicPixelView() = default;
  BasicPixelView(Pixel* first, int w, int h, int row_stride) : pixels(first), width(w), height(h), stride(row_stride) {}
  // Every pixel of a bitmap, which must outlive the view (so never a temporary one).
  BasicPixelView(Store& bitmap) : BasicPixelView(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width) {}
  BasicPixelView(const Bitmap&& bitmap) = delete;
  // A view that may write is also one that reads.
  template <class Other, std::enable_if_t<std::is_same_v<const Other, Pixel> && !std::is_same_v<Other, Pixel>, int> = 0>
  BasicPixelView(const BasicPixelView<Other>& v) : BasicPixelView(v.pixels, v.width, v.height, v.stride) {}

  bool Empty() const { return width <= 0 || height <= 0; }
  Pixel* Row(int y) const { return pixels + static_cast<std::size_t>(y) * stride; }
  Pixel& At(int x, int y) const { return Row(y)[x]; }
};

using PixelView = BasicPixelView<Color>;
using ConstPixelView = BasicPixelView<const Color>;

// Copies every pixel of from into to, which has the same width and height.
inline void CopyPixels(ConstPixelView from, PixelView to) {
  for (int y = 0; y < from.height; ++y) std::copy(from.Row(y), from.Row(y) + from.width, to.Row(y));
}

// A bitmap of its own holding what the view shows.
inline Bitmap ToBitmap(ConstPixelView view) {
  Bitmap copy(view.width, view.height);
  CopyPixels(view, copy);
  return copy;
}

}  // namespace tk
