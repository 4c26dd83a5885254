// Points and rectangles in pixels, y growing downwards.
#pragma once

#include <algorithm>
#include <vector>

namespace tk {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Point& o) const { return !(*this == o); }
};

// A half-open rectangle: columns left .. left+width-1, rows top .. top+height-1.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }    // one past the last column
  int Bottom() const { return top + height; }   // one past the last row
  bool Empty() const { return width <= 0 || height <= 0; }
  bool Contains(Point p) const {
    return p.x >= left && p.x < Right() && p.y >= top && p.y < Bottom();
  }
  Rect Offset(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
  bool operator==(const Rect& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
  bool operator!=(const Rect& o) const { return !(*this == o); }
};

inline Rect Intersect(const Rect& a, const Rect& b) {
  const int l = std::max(a.left, b.left);
  const int t = std::max(a.top, b.top);
  const int r = std::min(a.Right(), b.Right());
  const int btm = std::min(a.Bottom(), b.Bottom());
  if (r <= l || btm <= t) return {};
  return {l, t, r - l, btm - t};
}

// The smallest rectangle holding both; an empty one adds nothing.
inline Rect Union(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int l = std::min(a.left, b.left);
  const int t = std::min(a.top, b.top);
  return {l, t, std::max(a.Right(), b.Right()) - l, std::max(a.Bottom(), b.Bottom()) - t};
}

// Appends to out the parts of a outside b: at most four bands, none overlapping.
inline void Subtract(const Rect& a, const Rect& b, std::vector<Rect>& out) {
  const Rect cut = Intersect(a, b);
  if (cut.Empty()) {
    if (!a.Empty()) out.push_back(a);
    return;
  }
  if (cut.top > a.top) out.push_back({a.left, a.top, a.width, cut.top - a.top});
  if (cut.left > a.left) out.push_back({a.left, cut.top, cut.left - a.left, cut.height});
  if (cut.Right() < a.Right()) out.push_back({cut.Right(), cut.top, a.Right() - cut.Right(), cut.height});
  if (cut.Bottom() < a.Bottom()) out.push_back({a.left, cut.Bottom(), a.width, a.Bottom() - cut.Bottom()});
}

}  // namespace tk
