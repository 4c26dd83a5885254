// Control: the base of every control: bounds within its parent, visibility, enabled
// flag, cursor and hint, invalidation, and the mouse hooks the form calls.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/geometry.h"
#include "toolkit/ports.h"

namespace tk {

class Form;

class Control {
 public:
  // parent nullptr: the control lies on the form's client area. A windowed control (a
  // window of its own) lies above every plain control of the same parent.
  Control(Form& form, Control* parent, Rect bounds, bool windowed);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetBounds(Rect bounds);
  Rect BoundsRect() const { return bounds_; }  // in the parent's client coordinates

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // The pointer shown over the control (crDefault: the form's arrow); a change shows at
  // once if the pointer is over it or it holds the mouse.
  CursorId Cursor() const { return cursor_; }
  void SetCursor(CursorId cursor);
  std::string Hint;
  bool ShowHint = false;
  int TabOrder = 0;  // the order Tab walks the controls that take the focus

  Control* Parent() const { return parent_; }
  const std::vector<Control*>& Children() const { return children_; }
  bool Windowed() const { return windowed_; }
  Form& OwnerForm() const { return form_; }

  // The control's rectangle in the playfield, and the part of it its parents let show.
  Rect ScreenRect() const;
  Rect VisibleScreenRect() const;
  // Visible, and every parent visible.
  bool Showing() const;

  // Marks the control's visible area for redrawing.
  void Invalidate();

  // Draws the control with its top-left corner at origin (playfield coordinates); the
  // canvas is already clipped to the control's visible area.
  virtual void Paint(Canvas& canvas, Point origin) = 0;
  // The part of its screen rectangle that Paint sets every pixel of, so that nothing
  // beneath needs drawing there. keyed: only when painted over a plain backdrop, its
  // transparent pixels then taking the backdrop's colour (Canvas::SetBackdrop).
  struct Cover {
    Rect rect;
    bool keyed = false;
  };
  virtual Cover PaintCover() const { return {}; }

  // Mouse hooks, called by the form with playfield coordinates. A left press on the
  // control starts a capture: moves and the release then come to it wherever they are.
  virtual void MouseDown(Point) {}
  virtual void MouseMove(Point) {}
  virtual void MouseUp(Point) {}
  // The press ends without a release (the control became disabled or hidden).
  virtual void CancelPress() {}
  // The pointer came over or left the control (not reported while another control holds
  // the mouse).
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}

  // Keyboard focus: only the displays take it.
  virtual bool CanFocus() const { return false; }
  virtual void FocusChanged() {}
  // Where the control's text caret stands while it has the focus, in the playfield;
  // nothing for a control without one.
  virtual std::optional<Rect> CaretRect() const { return std::nullopt; }

 protected:
  // Called after Enabled or Visible changed, once the form has been told.
  virtual void StateChanged() {}

 private:
  friend class Form;
  Form& form_;
  Control* parent_;
  std::vector<Control*> children_;
  Rect bounds_;
  bool windowed_;
  bool visible_ = true;
  bool enabled_ = true;
  CursorId cursor_ = crDefault;
};

}  // namespace tk
