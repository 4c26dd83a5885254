// Control: geometry, visibility and enabled state, each change invalidating what it moves.
#include "toolkit/control.h"

#include "toolkit/form.h"

namespace tk {

// Holds a control's place in the parent tree and its state, and tells the form what to repaint.
// Setters return early when nothing changes; otherwise they store the value and notify the form.
// Bounds are relative to the parent, so screen positions are summed up the parent chain.
Control::Control(Form& form, Control* parent, Rect bounds, bool windowed)
    : form_(form), parent_(parent), bounds_(bounds), windowed_(windowed) {
  if (parent_) parent_->children_.push_back(this);
}

void Control::SetBounds(Rect bounds) {
  if (bounds == bounds_) return;
  // Marks the old area before the move and the new one after it; otherwise the old picture would
  // stay behind.
  Invalidate();
  bounds_ = bounds;
  Invalidate();
}

void Control::SetLeft(int left) { SetBounds({left, bounds_.top, bounds_.width, bounds_.height}); }

void Control::SetTop(int top) { SetBounds({bounds_.left, top, bounds_.width, bounds_.height}); }

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  // Invalidate does nothing for a hidden control, so this call serves hiding and the one after the
  // change serves showing.
  Invalidate();
  visible_ = visible;
  Invalidate();
  form_.ControlStateChanged(*this);
  StateChanged();
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Invalidate();
  form_.ControlStateChanged(*this);
  StateChanged();
}

void Control::SetCursor(CursorId cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  form_.ControlCursorChanged(*this);
}

Rect Control::ScreenRect() const {
  Rect r = bounds_;
  for (const Control* p = parent_; p; p = p->parent_) r = r.Offset(p->bounds_.left, p->bounds_.top);
  return r;
}

// Cuts the control by each ancestor in turn and finally by the form's client area.
Rect Control::VisibleScreenRect() const {
  const Rect within = parent_ ? parent_->VisibleScreenRect()
                              : Rect{0, 0, form_.ClientWidth(), form_.ClientHeight()};
  return Intersect(ScreenRect(), within);
}

bool Control::Showing() const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return true;
}

void Control::Invalidate() {
  if (Showing()) form_.InvalidateRect(VisibleScreenRect());
}

}  // namespace tk
