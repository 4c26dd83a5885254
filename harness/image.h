// Screenshots of the game's client area and the few questions the tests ask of them.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Rgb& o) const { return !(*this == o); }
  bool Black() const { return r == 0 && g == 0 && b == 0; }
};
std::ostream& operator<<(std::ostream& out, const Rgb& c);

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kSilver{192, 192, 192};  // the status bar's outline, and the button face
constexpr Rgb kShadow{128, 128, 128};  // the button shadow

// Half-open on the right and bottom: x in [x, x + w), y in [y, y + h).
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  bool Contains(int px, int py) const { return px >= x && px < Right() && py >= y && py < Bottom(); }
  Rect Intersect(const Rect& o) const;
};
std::ostream& operator<<(std::ostream& out, const Rect& r);

class Image {
 public:
  Image() = default;
  Image(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }
  Rect Bounds() const { return {0, 0, width_, height_}; }
  Rgb At(int x, int y) const { return pixels_[y * width_ + x]; }
  void Set(int x, int y, Rgb c) { pixels_[y * width_ + x] = c; }

  // Pixels of r (clipped to the image) for which keep holds.
  int Count(const Rect& r, const std::function<bool(Rgb)>& keep) const;
  int CountNonBlack(const Rect& r) const;
  // Whether r looks the same in both pictures.
  bool SameIn(const Image& other, const Rect& r) const;
  // The positions of r whose pixels satisfy keep, as a mask in row order: what a region
  // shows, reduced to the pixels of one kind (the displays' red text, say).
  std::vector<bool> Mask(const Rect& r, const std::function<bool(Rgb)>& keep) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgb> pixels_;
};

// The picture shrunk by a whole factor, each square of scale x scale pixels given by its
// top-left pixel; and blown up by one, each pixel becoming such a square.
Image Reduce(const Image& image, int scale);
Image BlowUp(const Image& image, int scale);

// The bounding boxes of the groups of touching non-black pixels within area.
std::vector<Rect> FindBlobs(const Image& image, const Rect& area);

// Joins boxes that lie within gap pixels of each other, until no two do: the parts of one
// face that its black outline separates (ears, antennae) become one box again.
std::vector<Rect> MergeNear(std::vector<Rect> boxes, int gap);

}  // namespace e2e
