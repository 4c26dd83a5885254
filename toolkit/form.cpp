// TForm: the control tree, input routing, invalidation and painting.
#include "toolkit/form.h"

#include <algorithm>

#include "toolkit/edit.h"

namespace tk {

namespace {
constexpr int kMaxDamageRects = 24;
constexpr int kHintBelowPointer = 20;  // rows below the hot spot, clear of the pointer image
}  // namespace

TForm::TForm(FontEngine& fonts, CursorPort& cursors, TooltipPort& tooltip, int client_width, int client_height)
    : fonts_(fonts),
      cursors_(cursors),
      tooltip_(tooltip),
      client_width_(client_width),
      client_height_(client_height),
      framebuffer_(client_width, client_height, clBlack) {
  hint_timer_ = AddTimer(kHintPauseMs, false, [this] {
    if (hint_shown_) {
      HideHint();
      hint_suppressed_ = true;
      hint_timer_->SetEnabled(false);
    } else {
      ShowHintNow();
    }
  });
  caret_timer_ = AddTimer(kCaretBlinkMs, false, [this] {
    caret_on_ = !caret_on_;
    if (auto* edit = dynamic_cast<TPDJXPEdit*>(focused_)) InvalidateRect(edit->CaretRect());
  });
  InvalidateAll();
}

TForm::~TForm() = default;

TTimer* TForm::AddTimer(int interval_ms, bool enabled, TNotifyEvent on_timer) {
  timers_.push_back(std::make_unique<TTimer>(clock_, interval_ms));
  TTimer* t = timers_.back().get();
  t->OnTimer = std::move(on_timer);
  t->SetEnabled(enabled);
  return t;
}

void TForm::Adopt(std::unique_ptr<TControl> control) {
  if (!control->Parent()) top_level_.push_back(control.get());
  control->Invalidate();
  controls_.push_back(std::move(control));
}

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
  } else if (const TControl* c = captured_ ? captured_ : hovered_; c && c->Cursor != crDefault) {
    want = c->Cursor;
  }
  if (cursor_sent_ && want == shown_cursor_) return;
  shown_cursor_ = want;
  cursor_sent_ = true;
  cursors_.Show(want);
}

// ---- hit-testing and the mouse ----

TControl* TForm::ControlAtIn(const std::vector<TControl*>& siblings, Point p) const {
  // A window of its own lies over every plain control beside it and takes every press on
  // its area, for itself or for one of its children.
  for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
    TControl* c = *it;
    if (!c->Windowed() || !c->Visible() || !c->VisibleScreenRect().Contains(p)) continue;
    if (TControl* inner = ControlAtIn(c->Children(), p)) return inner;
    return c->Enabled() ? c : nullptr;
  }
  // Plain controls: the topmost visible, enabled one; hidden and disabled ones are absent.
  for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
    TControl* c = *it;
    if (!c->Windowed() && c->Visible() && c->Enabled() && c->VisibleScreenRect().Contains(p)) return c;
  }
  return nullptr;
}

TControl* TForm::ControlAt(Point p) const { return ControlAtIn(top_level_, p); }

void TForm::UpdateHover(Point p) {
  TControl* now = pointer_in_ ? ControlAt(p) : nullptr;
  if (now == hovered_) return;
  if (hovered_) hovered_->MouseLeave();
  hovered_ = now;
  if (hovered_) hovered_->MouseEnter();
  HideHint();
  hint_suppressed_ = false;
  hint_timer_->SetEnabled(false);
  if (hovered_ && hovered_->ShowHint && !hovered_->Hint.empty()) {
    hint_timer_->SetInterval(kHintPauseMs);
    hint_timer_->SetEnabled(true);
  }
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
  HideHint();
  hint_suppressed_ = true;
  hint_timer_->SetEnabled(false);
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

void TForm::ControlStateChanged(TControl& control) {
  // A button that is disabled or hidden while pressed gives up its press: no click comes
  // from a release on it later.
  if (captured_ && !(captured_->Enabled() && captured_->Showing())) {
    TControl* dropped = captured_;
    captured_ = nullptr;
    dropped->CancelPress();
  }
  if (!captured_ && pointer_in_ && (&control == hovered_ || control.VisibleScreenRect().Contains(pointer_))) {
    UpdateHover(pointer_);
    UpdateCursor();
  }
}

// ---- keyboard focus and the caret ----

void TForm::SetActive(bool active) {
  active_ = active;
  if (active_ && !ever_active_) {
    ever_active_ = true;
    TControl* first = nullptr;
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

void TForm::SetFocus(TControl* control) {
  if (control == focused_) {
    RestartCaret();
    return;
  }
  TControl* old = focused_;
  if (auto* edit = dynamic_cast<TPDJXPEdit*>(old)) InvalidateRect(edit->CaretRect());
  focused_ = control;
  if (old) old->FocusChanged();
  if (focused_) focused_->FocusChanged();
  RestartCaret();
}

void TForm::RestartCaret() {
  auto* edit = dynamic_cast<TPDJXPEdit*>(focused_);
  caret_on_ = active_ && edit;
  caret_timer_->SetEnabled(false);
  if (caret_on_) caret_timer_->SetEnabled(true);
  if (edit) InvalidateRect(edit->CaretRect());
}

void TForm::KeyDown(Key key, bool shift) {
  // Typing changes nothing; only Tab walks the focus between the displays.
  if (key != Key::Tab || !focused_) return;
  std::vector<TControl*> ring;
  for (const auto& c : controls_) {
    if (c->CanFocus()) ring.push_back(c.get());
  }
  std::stable_sort(ring.begin(), ring.end(), [](TControl* a, TControl* b) { return a->TabOrder < b->TabOrder; });
  auto at = std::find(ring.begin(), ring.end(), focused_);
  if (ring.empty() || at == ring.end()) return;
  const long n = static_cast<long>(ring.size());
  const long i = at - ring.begin();
  SetFocus(ring[static_cast<size_t>((i + (shift ? n - 1 : 1)) % n)]);
}

// ---- the tooltip ----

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

// ---- invalidation and painting ----

void TForm::InvalidateRect(const Rect& r) {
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

void TForm::InvalidateAll() { InvalidateRect({0, 0, client_width_, client_height_}); }

void TForm::PaintTree(Canvas& canvas, const std::vector<TControl*>& siblings) {
  for (const bool windowed : {false, true}) {
    for (TControl* c : siblings) {
      if (c->Windowed() != windowed || !c->Visible()) continue;
      const Rect area = c->VisibleScreenRect();
      const Rect old = canvas.NarrowClip(area);
      if (!canvas.Clip().Empty()) {
        const Rect at = c->ScreenRect();
        c->Paint(canvas, {at.left, at.top});
        PaintTree(canvas, c->Children());
      }
      canvas.SetClip(old);
    }
  }
}

std::vector<Rect> TForm::Paint() {
  std::vector<Rect> painted;
  painted.swap(damage_);
  for (const Rect& r : painted) {
    Canvas canvas(framebuffer_, r);
    canvas.FillRect(r, BackgroundColor);
    PaintTree(canvas, top_level_);
  }
  return painted;
}

}  // namespace tk
