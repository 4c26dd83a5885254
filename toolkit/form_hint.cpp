// TForm: the tooltip: the pause before it shows, how long it stays, where it stands;
// the tooltip port draws it.
#include "toolkit/form.h"

namespace tk {

namespace {
constexpr int kHintBelowPointer = 20;  // rows below the hot spot, clear of the pointer image
}  // namespace

// Hover moved to another control: a new wait begins if that one has a hint.
void TForm::StartHintWait() {
  HideHint();
  hint_suppressed_ = false;
  hint_timer_->SetEnabled(false);
  if (hovered_ && hovered_->ShowHint && !hovered_->Hint.empty()) {
    hint_timer_->SetInterval(kHintPauseMs);
    hint_timer_->SetEnabled(true);
  }
}

void TForm::SuppressHint() {
  HideHint();
  hint_suppressed_ = true;
  hint_timer_->SetEnabled(false);
}

void TForm::HintTimerTick() {
  if (hint_shown_) {
    SuppressHint();  // its time is up; it comes back only over another control
  } else {
    ShowHintNow();
  }
}

void TForm::ShowHintNow() {
  if (!hovered_ || hint_suppressed_ || captured_) {
    hint_timer_->SetEnabled(false);
    return;
  }
  hint_text_ = hovered_->Hint;
  // Below the pointer, its left edge at the hot spot, as the desktop places tooltips.
  hint_at_ = {pointer_.x, pointer_.y + kHintBelowPointer};
  hint_shown_ = true;
  tooltip_.Show(hint_text_, hint_at_);
  hint_timer_->SetInterval(kHintHidePauseMs);
}

void TForm::HideHint() {
  if (!hint_shown_) return;
  hint_shown_ = false;
  tooltip_.Hide();
}

}  // namespace tk
