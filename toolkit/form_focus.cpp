// Form: keyboard focus, Tab between the displays, and the blinking caret.
#include <algorithm>

#include "toolkit/form.h"

namespace tk {

void Form::SetActive(bool active) {
  active_ = active;
  if (active_ && !ever_active_) {
    ever_active_ = true;
    Control* first = nullptr;
    for (const auto& c : controls_) {
      if (c->CanFocus() && (!first || c->TabOrder < first->TabOrder)) first = c.get();
    }
    if (first) {
      SetFocus(first);
      return;
    }
  }
  RestartCaret();
}

void Form::SetFocus(Control* control) {
  if (control == focused_) {
    RestartCaret();
    return;
  }
  Control* old = focused_;
  InvalidateCaret(old);
  focused_ = control;
  if (old) old->FocusChanged();
  if (focused_) focused_->FocusChanged();
  RestartCaret();
}

void Form::KeyDown(Key key, bool shift) {
  // Typing changes nothing; only Tab walks the focus between the displays.
  if (key != Key::Tab || !focused_) return;
  std::vector<Control*> ring;
  for (const auto& c : controls_) {
    if (c->CanFocus()) ring.push_back(c.get());
  }
  std::stable_sort(ring.begin(), ring.end(), [](Control* a, Control* b) { return a->TabOrder < b->TabOrder; });
  auto at = std::find(ring.begin(), ring.end(), focused_);
  if (ring.empty() || at == ring.end()) return;
  const long n = static_cast<long>(ring.size());
  const long i = at - ring.begin();
  SetFocus(ring[static_cast<size_t>((i + (shift ? n - 1 : 1)) % n)]);
}

// ---- the caret ----

void Form::InvalidateCaret(const Control* control) {
  if (!control) return;
  if (const auto caret = control->CaretRect()) InvalidateRect(*caret);
}

void Form::CaretTimerTick() {
  caret_on_ = !caret_on_;
  InvalidateCaret(focused_);
}

// A new focus or activation shows the caret at once and starts its blink afresh.
void Form::RestartCaret() {
  caret_on_ = active_ && focused_ && focused_->CaretRect();
  caret_timer_->SetEnabled(false);
  if (caret_on_) caret_timer_->SetEnabled(true);
  InvalidateCaret(focused_);
}

}  // namespace tk
