// The merge rule of the stale rectangles, and a frame passed on to the other buffers.
#include "platform/sdl/wayland/stale_rects.h"

namespace platform {
namespace {

long long Area(const tk::Rect& r) { return static_cast<long long>(r.width) * r.height; }

// A bound against a buffer the compositor keeps for ever: past it, one box for all. With
// the merge rule a buffer of this game stays far below it.
constexpr std::size_t kMostRects = 256;

}  // namespace

void StaleRects::AddOne(tk::Rect r) {
  if (r.Empty()) return;
  // A merge may make a box that now pays to merge with one passed over before.
  for (std::size_t i = 0; i < rects_.size();) {
    const tk::Rect both = tk::Union(rects_[i], r);
    if (Area(both) <= Area(rects_[i]) + Area(r)) {
      r = both;
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  rects_.push_back(r);
}

void StaleRects::Add(const std::vector<tk::Rect>& changed) {
  for (const tk::Rect& r : changed) AddOne(r);
  if (rects_.size() <= kMostRects) return;
  tk::Rect all = rects_.front();
  for (const tk::Rect& r : rects_) all = tk::Union(all, r);
  rects_.assign(1, all);
}

std::vector<tk::Rect> WriteFrame(const std::vector<StaleRects*>& buffers, std::size_t written,
                                 const std::vector<tk::Rect>& frame) {
  // The frame is copied anyway: of what the buffer lacked, only what lies outside it.
  std::vector<tk::Rect> lacked = buffers[written]->Rects();
  for (const tk::Rect& part : frame) {
    std::vector<tk::Rect> outside;
    for (const tk::Rect& r : lacked) tk::Subtract(r, part, outside);
    lacked.swap(outside);
  }
  buffers[written]->Clear();
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    if (i != written) buffers[i]->Add(frame);
  }
  return lacked;
}

}  // namespace platform
