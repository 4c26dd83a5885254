// TForm: routing the mouse to controls (capture, hover) and choosing the cursor shown.
#include "toolkit/form.h"

namespace tk {

// ---- cursors ----

bool TForm::RegisterCursor(TCursor id, const CursorImage& image) { return cursors_.Register(id, image); }

void TForm::SetScreenCursor(TCursor id) {
  screen_cursor_ = id;
  UpdateCursor();
}

void TForm::UpdateCursor() {
  TCursor want = crArrow;
  if (screen_cursor_ != crDefault) {
    want = screen_cursor_;
  } else if (const TControl* c = captured_ ? captured_ : hovered_; c && c->Cursor() != crDefault) {
    want = c->Cursor();
  }
  if (cursor_sent_ && want == shown_cursor_) return;
  shown_cursor_ = want;
  cursor_sent_ = true;
  cursors_.Show(want);
}

// ---- the mouse ----

void TForm::UpdateHover(Point p) {
  TControl* now = pointer_in_ ? ControlAt(p) : nullptr;
  if (now == hovered_) return;
  if (hovered_) hovered_->MouseLeave();
  hovered_ = now;
  if (hovered_) hovered_->MouseEnter();
  StartHintWait();
}

void TForm::MouseMove(Point p) {
  pointer_ = p;
  pointer_in_ = true;
  if (captured_) {
    captured_->MouseMove(p);
  } else {
    UpdateHover(p);
  }
  UpdateCursor();
}

void TForm::MouseDown(MouseButton button, Point p) {
  pointer_ = p;
  pointer_in_ = true;
  if (!captured_) UpdateHover(p);
  // Any press puts the tooltip away until the pointer moves to another control.
  SuppressHint();
  if (button != MouseButton::Left || captured_) return;
  TControl* target = ControlAt(p);
  if (!target) return;
  captured_ = target;
  target->MouseDown(p);
  UpdateCursor();
}

void TForm::MouseUp(MouseButton button, Point p) {
  pointer_ = p;
  if (button != MouseButton::Left || !captured_) return;
  TControl* released = captured_;
  captured_ = nullptr;
  released->MouseUp(p);
  UpdateHover(p);
  UpdateCursor();
}

void TForm::MouseLeave() {
  pointer_in_ = false;
  if (!captured_) UpdateHover(pointer_);
  HideHint();
  hint_timer_->SetEnabled(false);
}

void TForm::ControlCursorChanged(TControl& control) {
  if (&control == captured_ || &control == hovered_) UpdateCursor();
}

void TForm::ControlStateChanged(TControl& control) {
  // A button that is disabled or hidden while pressed gives up its press: no click comes
  // from a release on it later.
  if (captured_ && !(captured_->Enabled() && captured_->Showing())) {
    TControl* dropped = captured_;
    captured_ = nullptr;
    dropped->CancelPress();
  }
  // Whatever now lies under a resting pointer takes the hover and shows its cursor.
  if (!captured_ && pointer_in_ && (&control == hovered_ || control.VisibleScreenRect().Contains(pointer_))) {
    UpdateHover(pointer_);
    UpdateCursor();
  }
}

}  // namespace tk
