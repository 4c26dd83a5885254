// Our buffers on our playfield surface over SDL's window (on SDL's window surface itself
// where the compositor offers no subsurfaces). Each frame goes into a buffer the compositor has
// let go of: the frame's rectangles, blown up, and whatever earlier frames changed while
// that buffer was away. It is attached with the output's scale and damaged in its own
// pixels, rectangle by rectangle. Two buffers serve nearly always; a third is made for
// the beats on which the compositor holds both.
#include "platform/sdl/wayland/wayland_shm_presenter.h"

#include <wayland-client.h>

#include <chrono>
#include <vector>

#include "platform/sdl/pixels.h"
#include "platform/sdl/wayland/stale_rects.h"
#include "platform/sdl/wayland/wayland_buffer.h"
#include "platform/sdl/wayland/wayland_link.h"
#include "platform/sdl/wayland/wayland_playfield.h"

namespace platform {
namespace {

constexpr std::size_t kMostBuffers = 3;
// The longest a frame waits for the compositor to let a buffer go; one not answering by
// then is drawn over anyway.
constexpr int kLongestWaitMs = 100;

struct Held {
  std::unique_ptr<ShmBuffer> buffer;
  StaleRects stale;  // what it lacks of the framebuffer
};

class WaylandShmPresenter : public Presenter {
 public:
  WaylandShmPresenter(const PresenterTarget& target, WaylandLink& link)
      : target_(target), link_(link), buffer_scale_(target.pixels_per_unit < 1 ? 1 : target.pixels_per_unit) {}

  bool OwnsBufferScale() const override { return true; }

  bool Present(tk::ConstPixelView framebuffer, const std::vector<tk::Rect>& damage) override {
    const tk::Rect whole{0, 0, framebuffer.width, framebuffer.height};
    parts_.clear();
    for (const tk::Rect& r : damage) {
      const tk::Rect part = tk::Intersect(r, whole);
      if (!part.Empty()) parts_.push_back(part);
    }
    if (parts_.empty()) return true;
    Held* held = FreeBuffer(framebuffer);
    if (held == nullptr) return false;
    wl_surface* surface = FrameSurface(held->buffer->Width(), held->buffer->Height());
    std::vector<StaleRects*> all;
    for (Held& h : held_) all.push_back(&h.stale);
    const std::vector<tk::Rect> lacked = WriteFrame(all, static_cast<std::size_t>(held - held_.data()), parts_);
    for (const tk::Rect& r : lacked) CopyScaledToSurface(framebuffer, r, target_.scale, held->buffer->Surface(), row_);
    for (const tk::Rect& r : parts_) {
      const tk::Rect shown = CopyScaledToSurface(framebuffer, r, target_.scale, held->buffer->Surface(), row_);
      wl_surface_damage_buffer(surface, shown.left, shown.top, shown.width, shown.height);
    }
    // SDL sets the scale too, when the window moves to another output: ours goes with
    // every buffer.
    wl_surface_set_buffer_scale(surface, buffer_scale_);
    wl_surface_attach(surface, held->buffer->Handle(), 0, 0);
    wl_surface_commit(surface);
    held->buffer->Attached();
    // A compositor gone shows at the next input; the frame itself has nowhere to fail.
    wl_display_flush(link_.Display());
    return true;
  }

 private:
  // A buffer the compositor does not hold: one already made, else a new one (stale
  // throughout), else the first to come back within the wait, else the oldest anyway.
  Held* FreeBuffer(tk::ConstPixelView framebuffer) {
    // A buffer holds whole units of the surface, as many as SDL gave the window: where the
    // factor is no multiple of the output's scale, a strip of black pixels fills the last.
    const int width = WholeUnits(framebuffer.width * target_.scale), height = WholeUnits(framebuffer.height * target_.scale);
    if (!held_.empty() && (held_.front().buffer->Width() != width || held_.front().buffer->Height() != height)) {
      held_.clear();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLongestWaitMs);
    for (;;) {
      for (Held& held : held_) {
        if (!held.buffer->Busy()) return Oldest(&held);
      }
      if (held_.size() < kMostBuffers) {
        std::string why;
        std::unique_ptr<ShmBuffer> buffer = ShmBuffer::Make(link_.Shm(), width, height, &why);
        if (buffer == nullptr) {
          error_ = why;
          return nullptr;
        }
        held_.push_back({std::move(buffer), StaleRects({0, 0, framebuffer.width, framebuffer.height})});
        return Oldest(&held_.back());
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !link_.ReadFor(static_cast<int>(left.count()) + 1)) break;
    }
    return Oldest(&held_.front());
  }

  // Our playfield surface, made over the window once it shows (and anew for a new size);
  // SDL's window surface itself where the compositor offers none.
  wl_surface* FrameSurface(int width, int height) {
    if (playfield_ != nullptr && !playfield_->Fits(width, height)) playfield_.reset();
    if (playfield_ == nullptr && !playfield_refused_) {
      std::string why;
      playfield_ = WaylandPlayfield::Make(link_, width, height, buffer_scale_, &why);
      playfield_refused_ = playfield_ == nullptr;
    }
    return playfield_ != nullptr ? playfield_->Surface() : link_.WindowSurface();
  }

  int WholeUnits(int pixels) const { return (pixels + buffer_scale_ - 1) / buffer_scale_ * buffer_scale_; }

  // The buffer goes to the back: the front is then always the one shown longest ago.
  Held* Oldest(Held* chosen) {
    std::size_t at = static_cast<std::size_t>(chosen - held_.data());
    for (; at + 1 < held_.size(); ++at) std::swap(held_[at], held_[at + 1]);
    return &held_.back();
  }

  PresenterTarget target_;
  WaylandLink& link_;
  int buffer_scale_ = 1;
  std::vector<Held> held_;
  std::unique_ptr<WaylandPlayfield> playfield_;
  bool playfield_refused_ = false;
  std::vector<tk::Rect> parts_;
  std::vector<std::uint32_t> row_;  // scratch for the blown-up copy
};

}  // namespace

std::unique_ptr<Presenter> MakeWaylandShmPresenter(const PresenterTarget& target, WaylandLink& link) {
  return std::make_unique<WaylandShmPresenter>(target, link);
}

}  // namespace platform
