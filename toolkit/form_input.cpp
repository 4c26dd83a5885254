// Form: routing the mouse to controls (capture, hover) and choosing the cursor shown.
#include "toolkit/form.h"

namespace tk {

// ---- cursors ----

bool Form::RegisterCursor(CursorId id, const CursorImage& image) { return cursors_.Register(id, image); }

void Form::SetScreenCursor(CursorId id) {
  screen_cursor_ = id;
  UpdateCursor();
}

void Form::UpdateCursor() {
  CursorId want = crArrow;
  if (screen_cursor_ != crDefault) {
    want = screen_cursor_;
  } else if (const Control* c = captured_ ? captured_ : hovered_; c && c->Cursor() != crDefault) {
    want = c->Cursor();
  }
  if (cursor_sent_ && want == shown_cursor_) return;
  shown_cursor_ = want;
  cursor_sent_ = true;
  cursors_.Show(want);
}

// ---- the mouse ----

void Form::UpdateHover(Point p) {
  Control* now = pointer_in_ ? ControlAt(p) : nullptr;
  if (now == hovered_) return;
  if (hovered_) hovered_->MouseLeave();
  hovered_ = now;
  if (hovered_) hovered_->MouseEnter();
  StartHintWait();
}

void Form::MouseMove(Point p) {
  pointer_ = p;
  pointer_in_ = true;
  if (captured_) {
    captured_->MouseMove(p);
  } else {
    UpdateHover(p);
  }
  UpdateCursor();
}

void Form::MouseDown(MouseButton button, Point p) {
  pointer_ = p;
  pointer_in_ = true;
  if (!captured_) UpdateHover(p);
  // Any press puts the tooltip away until the pointer moves to another control.
  SuppressHint();
  if (button != MouseButton::Left || captured_) return;
  Control* target = ControlAt(p);
  if (!target) return;
  captured_ = target;
  target->MouseDown(p);
  UpdateCursor();
}

void Form::MouseUp(MouseButton button, Point p) {
  pointer_ = p;
  if (button != MouseButton::Left || !captured_) return;
  Control* released = captured_;
  captured_ = nullptr;
  released->MouseUp(p);
  UpdateHover(p);
  UpdateCursor();
}

void Form::MouseLeave() {
  pointer_in_ = false;
  if (!captured_) UpdateHover(pointer_);
  HideHint();
  hint_timer_->SetEnabled(false);
}

void Form::ControlCursorChanged(Control& control) {
  if (&control == captured_ || &control == hovered_) UpdateCursor();
}

void Form::ControlStateChanged(Control& control) {
  // A button that is disabled or hidden while pressed gives up its press: no click comes
  // from a release on it later.
  if (captured_ && !(captured_->Enabled() && captured_->Showing())) {
    Control* dropped = captured_;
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
