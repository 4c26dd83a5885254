// Counting, comparing and grouping the pixels of a screenshot.
#include "harness/image.h"

#include <algorithm>

namespace e2e {

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  // The casts print the channels as numbers; a bare std::uint8_t would go out as a character.
  return out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "[" << r.x << "," << r.y << " " << r.w << "x" << r.h << "]";
}

Rect Rect::Intersect(const Rect& o) const {
  const int left = std::max(x, o.x), top = std::max(y, o.y);
  const int right = std::min(Right(), o.Right()), bottom = std::min(Bottom(), o.Bottom());
  // Boxes that only touch share nothing: x ranges [0, 5) and [5, 9) give left 5 and right 5. The
  // size is then zero, never negative, so loops over the result do nothing.
  if (right <= left || bottom <= top) return {left, top, 0, 0};
  return {left, top, right - left, bottom - top};
}

int Image::Count(const Rect& r, const std::function<bool(Rgb)>& keep) const {
  const Rect c = r.Intersect(Bounds());
  int n = 0;
  for (int y = c.y; y < c.Bottom(); ++y)
    for (int x = c.x; x < c.Right(); ++x) n += keep(At(x, y)) ? 1 : 0;
  return n;
}

int Image::CountNonBlack(const Rect& r) const {
  return Count(r, [](Rgb c) { return !c.Black(); });
}

bool Image::SameIn(const Image& other, const Rect& r) const {
  // Only the part inside both pictures is compared, so an empty image, or a region outside either
  // one, counts as the same.
  const Rect c = r.Intersect(Bounds()).Intersect(other.Bounds());
  for (int y = c.y; y < c.Bottom(); ++y)
    for (int x = c.x; x < c.Right(); ++x)
      if (At(x, y) != other.At(x, y)) return false;
  return true;
}

std::vector<bool> Image::Mask(const Rect& r, const std::function<bool(Rgb)>& keep) const {
  // The mask is as long as the clipped region, so two masks match position by position only if r
  // was clipped alike in both.
  const Rect c = r.Intersect(Bounds());
  std::vector<bool> mask;
  mask.reserve(static_cast<std::size_t>(c.w * c.h));
  for (int y = c.y; y < c.Bottom(); ++y)
    for (int x = c.x; x < c.Right(); ++x) mask.push_back(keep(At(x, y)));
  return mask;
}

Image Reduce(const Image& image, int scale) {
  if (scale <= 1) return image;
  // Whole division drops a leftover edge: 1171 columns at scale 2 become 585, the last read from
  // column 1168.
  Image out(image.Width() / scale, image.Height() / scale);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) out.Set(x, y, image.At(x * scale, y * scale));
  return out;
}

Image BlowUp(const Image& image, int scale) {
  if (scale <= 1) return image;
  Image out(image.Width() * scale, image.Height() * scale);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) out.Set(x, y, image.At(x / scale, y / scale));
  return out;
}

std::vector<Rect> FindBlobs(const Image& image, const Rect& area) {
  const Rect a = area.Intersect(image.Bounds());
  std::vector<bool> seen(static_cast<std::size_t>(a.w * a.h), false);
  // Positions in seen count from the area's corner, not the image's.
  auto index = [&](int x, int y) { return static_cast<std::size_t>((y - a.y) * a.w + (x - a.x)); };
  std::vector<Rect> blobs;
  std::vector<std::pair<int, int>> stack;
  for (int y = a.y; y < a.Bottom(); ++y) {
    for (int x = a.x; x < a.Right(); ++x) {
      if (seen[index(x, y)] || image.At(x, y).Black()) continue;
      int left = x, right = x, top = y, bottom = y;
      stack.push_back({x, y});
      // Marked when pushed rather than when popped, so a pixel with several neighbours in the
      // group enters the stack once.
      seen[index(x, y)] = true;
      while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        left = std::min(left, px), right = std::max(right, px);
        top = std::min(top, py), bottom = std::max(bottom, py);
        // Eight neighbours: a face's outline is black, so its coloured parts may touch
        // only at corners.
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = px + dx, ny = py + dy;
            // The bounds test must come first, since neither index nor At checks its arguments. It
            // also cuts a group off at the area's edge.
            if (!a.Contains(nx, ny) || seen[index(nx, ny)] || image.At(nx, ny).Black()) continue;
            seen[index(nx, ny)] = true;
            stack.push_back({nx, ny});
          }
        }
      }
      // The extremes are inclusive, hence the + 1: columns 4 to 6 make a width of 3.
      blobs.push_back({left, top, right - left + 1, bottom - top + 1});
    }
  }
  return blobs;
}

std::vector<Rect> MergeNear(std::vector<Rect> boxes, int gap) {
  auto near = [gap](const Rect& a, const Rect& b) {
    // Strict on both axes: with gap 2, a box ending at Right() 10 is near one starting at 11, but
    // not at 12.
    return a.x - gap < b.Right() && b.x - gap < a.Right() && a.y - gap < b.Bottom() && b.y - gap < a.Bottom();
  };
  // A grown box may now reach ones already passed over, so the search restarts after each merge.
  // Every merge removes a box, so it ends.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < boxes.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < boxes.size() && !merged; ++j) {
        if (!near(boxes[i], boxes[j])) continue;
        const Rect& a = boxes[i];
        const Rect& b = boxes[j];
        const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
        boxes[i] = {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
        // Erased only after the union is stored, because a and b refer into the vector; j lies
        // above i, so boxes[i] stays put.
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  return boxes;
}

}  // namespace e2e
