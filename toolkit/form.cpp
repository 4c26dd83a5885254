// Form: the control tree, hit-testing and the invalid rectangles.
#include "toolkit/form.h"

#include <algorithm>

namespace tk {

namespace {
constexpr int kMaxDamageRects = 24;
}  // namespace

Form::Form(FontEngine& fonts, CursorPort& cursors, TooltipPort& tooltip, int client_width, int client_height)
    : fonts_(fonts),
      cursors_(cursors),
      tooltip_(tooltip),
      client_width_(client_width),
      client_height_(client_height),
      own_framebuffer_(client_width, client_height, clBlack),
      framebuffer_(own_framebuffer_) {
  hint_timer_ = AddTimer(kHintPauseMs, false, [this] { HintTimerTick(); });
  caret_timer_ = AddTimer(kCaretBlinkMs, false, [this] { CaretTimerTick(); });
  InvalidateAll();
}

Form::~Form() = default;

Timer* Form::AddTimer(int interval_ms, bool enabled, Handler on_timer) {
  timers_.push_back(std::make_unique<Timer>(clock_, interval_ms));
  Timer* t = timers_.back().get();
  t->OnTimer = std::move(on_timer);
  t->SetEnabled(enabled);
  return t;
}

void Form::Adopt(std::unique_ptr<Control> control) {
  if (!control->Parent()) top_level_.push_back(control.get());
  control->Invalidate();
  controls_.push_back(std::move(control));
}

// ---- the framebuffer's memory ----

bool Form::LendFramebuffer(PixelView memory) {
  if (memory.width != client_width_ || memory.height != client_height_ || memory.stride < memory.width) return false;
  CopyPixels(framebuffer_, memory);
  framebuffer_ = memory;
  own_framebuffer_ = Bitmap();  // its memory goes back to the system
  return true;
}

void Form::ReturnFramebuffer() {
  if (!FramebufferLent()) return;
  own_framebuffer_ = ToBitmap(framebuffer_);
  framebuffer_ = own_framebuffer_;
}

// ---- hit-testing ----

Control* Form::ControlAtIn(const std::vector<Control*>& siblings, Point p) const {
  // A window of its own lies over every plain control beside it and takes every press on
  // its area, for itself or for one of its children.
  for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
    Control* c = *it;
    if (!c->Windowed() || !c->Visible() || !c->VisibleScreenRect().Contains(p)) continue;
    if (Control* inner = ControlAtIn(c->Children(), p)) return inner;
    return c->Enabled() ? c : nullptr;
  }
  // Plain controls: the topmost visible, enabled one; hidden and disabled ones are absent.
  for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
    Control* c = *it;
    if (!c->Windowed() && c->Visible() && c->Enabled() && c->VisibleScreenRect().Contains(p)) return c;
  }
  return nullptr;
}

Control* Form::ControlAt(Point p) const { return ControlAtIn(top_level_, p); }

// ---- invalidation and painting ----

void Form::InvalidateRect(const Rect& r) {
  Rect add = Intersect(r, {0, 0, client_width_, client_height_});
  if (add.Empty()) return;
  // Fold overlapping rectangles together so no pixel is drawn twice in one paint.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = damage_.begin(); it != damage_.end(); ++it) {
      if (!Intersect(*it, add).Empty()) {
        add = Union(*it, add);
        damage_.erase(it);
        merged = true;
        break;
      }
    }
  }
  damage_.push_back(add);
  if (static_cast<int>(damage_.size()) > kMaxDamageRects) {
    Rect all;
    for (const Rect& d : damage_) all = Union(all, d);
    damage_.assign(1, all);
  }
}

void Form::InvalidateAll() { InvalidateRect({0, 0, client_width_, client_height_}); }

}  // namespace tk
