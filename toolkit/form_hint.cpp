// Form: the tooltip: the pause before it shows, how long it stays, where it stands;
// the tooltip port draws it, or the form itself where the port has no window for it.
#include <algorithm>

#include "toolkit/form.h"
#include "toolkit/tooltip_look.h"

namespace tk {

namespace {
constexpr int kHintBelowPointer = 20;  // rows below the hot spot, clear of the pointer image
}  // namespace

// Hover moved to another control: a new wait begins if that one has a hint.
void Form::StartHintWait() {
  HideHint();
  hint_suppressed_ = false;
  hint_timer_->SetEnabled(false);
  if (hovered_ && hovered_->ShowHint && !hovered_->Hint.empty()) {
    hint_timer_->SetInterval(kHintPauseMs);
    hint_timer_->SetEnabled(true);
  }
}

void Form::SuppressHint() {
  HideHint();
  hint_suppressed_ = true;
  hint_timer_->SetEnabled(false);
}

void Form::HintTimerTick() {
  if (hint_shown_) {
    SuppressHint();  // its time is up; it comes back only over another control
  } else {
    ShowHintNow();
  }
}

void Form::ShowHintNow() {
  if (!hovered_ || hint_suppressed_ || captured_) {
    hint_timer_->SetEnabled(false);
    return;
  }
  hint_text_ = hovered_->Hint;
  // Below the pointer, its left edge at the hot spot, as the desktop places tooltips.
  hint_at_ = {pointer_.x, pointer_.y + kHintBelowPointer};
  hint_shown_ = true;
  if (tooltip_.OwnWindow()) {
    tooltip_.Show(hint_text_, hint_at_);
  } else {
    // Inside the client area it must stay inside: pushed left at the right edge, and
    // above the pointer where there is no room below.
    hint_picture_ = DrawTooltip(fonts_, Font, hint_text_);
    const int w = hint_picture_.width, h = hint_picture_.height;
    int y = hint_at_.y;
    if (y + h > client_height_) y = pointer_.y - h - 2;
    hint_rect_ = {std::max(0, std::min(hint_at_.x, client_width_ - w)), std::max(0, y), w, h};
    InvalidateRect(hint_rect_);
  }
  hint_timer_->SetInterval(kHintHidePauseMs);
}

void Form::HideHint() {
  if (!hint_shown_) return;
  hint_shown_ = false;
  if (hint_rect_.Empty()) {
    tooltip_.Hide();
    return;
  }
  InvalidateRect(hint_rect_);
  hint_rect_ = {};
  hint_picture_ = {};
}

void Form::PaintHintInClient(Canvas& canvas, const Rect& r) {
  const Rect area = Intersect(r, hint_rect_);
  if (area.Empty()) return;
  canvas.SetClip(area);
  canvas.SetBackdrop(std::nullopt);
  canvas.DrawOpaque(hint_picture_, hint_rect_.left, hint_rect_.top);
}

}  // namespace tk
