// What each of our Wayland buffers lacks of the framebuffer: the rectangles changed since
// it was last written. A frame written into one buffer leaves every other that far behind.
#pragma once

#include <cstddef>
#include <vector>

#include "toolkit/geometry.h"

namespace platform {

class StaleRects {
 public:
  // A new buffer lacks everything.
  explicit StaleRects(const tk::Rect& whole) : rects_{whole} {}

  // Adds changed rectangles. They stay rectangles of their own; two become their bounding
  // box only where that box holds no more pixels than the two copied apart, so bringing
  // the buffer up to date copies no more than the frames it missed changed.
  void Add(const std::vector<tk::Rect>& changed);
  const std::vector<tk::Rect>& Rects() const { return rects_; }
  void Clear() { rects_.clear(); }

 private:
  void AddOne(tk::Rect r);
  std::vector<tk::Rect> rects_;
};

// The frame's rectangles go into buffers[written]: what it lacked beyond them is handed
// back (to copy beside the frame; a face moved by two rows lacks two rows more), it lacks
// nothing more after, and every other buffer lacks the frame.
std::vector<tk::Rect> WriteFrame(const std::vector<StaleRects*>& buffers, std::size_t written,
                                 const std::vector<tk::Rect>& frame);

}  // namespace platform
