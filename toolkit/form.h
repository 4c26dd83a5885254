// Form: the window's client area as the toolkit sees it. Owns the controls and timers,
// routes input to them (hit-testing, mouse capture, focus, tooltip, cursors), keeps the
// invalid rectangles and paints the control tree into the framebuffer. One class, its
// code in one file per concern: form.cpp (tree, hit-testing, damage), form_paint.cpp
// (painting), form_input.cpp (mouse routing, hover, cursors), form_hint.cpp (the
// tooltip), form_focus.cpp (focus, caret).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/clock.h"
#include "toolkit/colors.h"
#include "toolkit/control.h"
#include "toolkit/font.h"
#include "toolkit/geometry.h"
#include "toolkit/pixel_view.h"
#include "toolkit/ports.h"
#include "toolkit/timer.h"

namespace tk {

enum class MouseButton { Left, Middle, Right };
enum class Key { Tab, Other };

class Form {
 public:
  // The fixed frame on each side of the client area: the outer width is the client
  // width plus twice this, whatever the window manager draws.
  static constexpr int kFrameWidth = 3;
  // Standard tooltip timing: shown after resting this long, hidden this long later.
  static constexpr int kHintPauseMs = 500;
  static constexpr int kHintHidePauseMs = 2500;
  static constexpr int kCaretBlinkMs = 530;

  Form(FontEngine& fonts, CursorPort& cursors, TooltipPort& tooltip, int client_width, int client_height);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Creates a control on parent (nullptr: the client area); the form owns it. Controls
  // made later lie over earlier ones of the same kind (plain or windowed).
  template <class T, class... Args>
  T* Add(Control* parent, Args&&... args) {
    auto control = std::make_unique<T>(*this, parent, std::forward<Args>(args)...);
    T* raw = control.get();
    Adopt(std::move(control));
    return raw;
  }
  // Creates a timer on the form's clock; an enabled one starts counting now.
  Timer* AddTimer(int interval_ms, bool enabled, Handler on_timer);

  // The designed window.
  std::string Caption;
  Point Position;          // outer top-left corner on the screen
  IconArt Icon;
  Color BackgroundColor = clBlack;
  FontSpec Font{"MS Sans Serif", 11, false};  // the tooltip's font, for the desktop's side

  int ClientWidth() const { return client_width_; }
  int ClientHeight() const { return client_height_; }
  int Width() const { return client_width_ + 2 * kFrameWidth; }

  // Time from outside, the one way it comes in: beat b has come, and every clock due by
  // then ticks once. The platform hands in a wake's input first, then its Tick; what the
  // input armed counts from b (see Clock).
  void Tick(Beat b) { clock_.Tick(b); }
  Beat Now() const { return clock_.Now(); }
  // The beat the platform may sleep until, if any clock runs.
  std::optional<Beat> NextDue() const { return clock_.NextDue(); }
  // The beat the platform must wake for; the unseen ticks before it wait (see Clock).
  std::optional<Beat> NextWake() const { return clock_.NextWake(); }
  void CatchUp(Beat b, std::optional<Beat> planned) { clock_.CatchUp(b, planned); }
  // Lets time run to beat b, a Tick at every due beat on the way (headless runs and tests).
  void AdvanceTo(Beat b) { clock_.AdvanceTo(b); }
  void AdvanceBy(Beat beats) { clock_.AdvanceTo(clock_.Now() + beats); }

  // The screen-cursor table: once a screen cursor is set it shows over the whole client
  // area in place of every control's own cursor.
  bool RegisterCursor(CursorId id, const CursorImage& image);
  void SetScreenCursor(CursorId id);
  CursorId ScreenCursor() const { return screen_cursor_; }
  // What the pointer shows now.
  CursorId CurrentCursor() const { return shown_cursor_; }

  // Input, in client coordinates.
  void MouseMove(Point p);
  void MouseDown(MouseButton button, Point p);
  void MouseUp(MouseButton button, Point p);
  void MouseLeave();
  void KeyDown(Key key, bool shift);
  // The window became active or inactive; the first activation focuses the first display.
  void SetActive(bool active);

  // The topmost visible, enabled control that a press at p goes to (nullptr: the form).
  Control* ControlAt(Point p) const;
  Control* Captured() const { return captured_; }
  Control* Focused() const { return focused_; }
  void SetFocus(Control* control);
  bool CaretShown() const { return caret_on_; }
  // The tooltip while it is up: its text and where its top-left corner stands, in
  // client coordinates (the desktop's window for it may reach past the client area).
  bool HintShown() const { return hint_shown_; }
  Point HintAt() const { return hint_at_; }
  const std::string& HintText() const { return hint_text_; }

  // Drawing. Paint redraws every layer inside the invalid rectangles, returns them and
  // forgets them; it returns nothing when nothing changed.
  void InvalidateRect(const Rect& r);
  void InvalidateAll();
  bool NeedsPaint() const { return !damage_.empty(); }
  std::vector<Rect> Paint();
  // The client area's pixels as Paint leaves them: in the form's own memory, or in
  // memory the platform has lent it.
  ConstPixelView Framebuffer() const { return framebuffer_; }
  // From now on Paint draws straight into memory of the client area's size that the
  // platform lends (the image it shows, so that nothing is copied): the frame so far is
  // copied in and the form's own memory let go. False, with nothing changed, when the
  // size is not the client area's.
  bool LendFramebuffer(PixelView memory);
  // Back to memory of the form's own, the frame copied out of the lent memory, which the
  // form then no longer touches: the platform calls it before that memory goes.
  void ReturnFramebuffer();
  bool FramebufferLent() const { return framebuffer_.pixels != own_framebuffer_.pixels.data(); }
  // The controls on the client area itself, in creation order (their children hang below).
  const std::vector<Control*>& TopLevel() const { return top_level_; }
  // Every pixel Paint has written so far, one written twice counting twice.
  long long PixelsPainted() const { return pixels_painted_; }
  FontEngine& Fonts() { return fonts_; }

  // Called by controls: Enabled or Visible changed; the control's cursor changed.
  void ControlStateChanged(Control& control);
  void ControlCursorChanged(Control& control);

 private:
  // The control tree and damage (form.cpp).
  void Adopt(std::unique_ptr<Control> control);
  Control* ControlAtIn(const std::vector<Control*>& siblings, Point p) const;

  // Painting (form_paint.cpp).
  struct Layer {
    Control* control;
    Rect area;      // what it paints of the rectangle being painted
    Rect cover;     // the part of area it sets every pixel of
    bool backdrop;  // painted over the plain background, transparent pixels taking its colour
  };
  void CollectLayers(const std::vector<Control*>& siblings, const Rect& r);
  void PaintRect(const Rect& r);

  // Input routing, hover and the cursor (form_input.cpp).
  void UpdateHover(Point p);
  void UpdateCursor();

  // The tooltip (form_hint.cpp).
  void HintTimerTick();
  void StartHintWait();
  void SuppressHint();
  void HideHint();
  void ShowHintNow();
  void PaintHintInClient(Canvas& canvas, const Rect& r);

  // Focus and the caret (form_focus.cpp).
  void CaretTimerTick();
  void RestartCaret();
  void InvalidateCaret(const Control* control);

  FontEngine& fonts_;
  CursorPort& cursors_;
  TooltipPort& tooltip_;
  int client_width_;
  int client_height_;
  Clock clock_;

  // The tree: every control the form owns in creation order, the top-level ones in the
  // same order (later ones lie over earlier ones), and the framebuffer they paint into:
  // the form's own bitmap or, while the platform lends memory, that (the bitmap then empty).
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<Control*> top_level_;
  Bitmap own_framebuffer_;
  PixelView framebuffer_;
  // Rectangles of the client area to draw again at the next Paint; they never overlap.
  std::vector<Rect> damage_;
  long long pixels_painted_ = 0;
  std::vector<Layer> layers_;   // kept between paints to spare allocations
  std::vector<Rect> fill_, cut_;

  // Routing. The control holding the mouse from a left press until its release; while
  // set, moves and the release go to it alone and hover does not change.
  Control* captured_ = nullptr;
  // The control under the pointer as hit-testing finds it (nullptr: the form itself or
  // the pointer is outside); it gets MouseEnter/MouseLeave and its cursor shows.
  Control* hovered_ = nullptr;
  // The pointer's last client position, and whether it is over the client area at all.
  Point pointer_{-1, -1};
  bool pointer_in_ = false;

  // Cursors. The screen cursor, once set to other than crDefault, covers every control's
  // own; shown_cursor_ is what the cursor port was last told, and cursor_sent_ whether it
  // has been told anything yet (the first update always goes out).
  CursorId screen_cursor_ = crDefault;
  CursorId shown_cursor_ = crArrow;
  bool cursor_sent_ = false;

  // The tooltip, drawn by the tooltip port. hint_timer_ first waits kHintPauseMs over a
  // control with a hint, then, once the tip shows (hint_shown_), kHintHidePauseMs until
  // it goes. hint_suppressed_ holds the tip back after a press or after it timed out,
  // until hover moves to another control. Where and what are those of the tip showing.
  Timer* hint_timer_ = nullptr;
  bool hint_shown_ = false;
  bool hint_suppressed_ = false;
  Point hint_at_;
  std::string hint_text_;
  // Where the port has no window for it, the tooltip's picture and the part of the client
  // area it is drawn over (empty while no tooltip is drawn by the form itself).
  Bitmap hint_picture_;
  Rect hint_rect_;

  // Focus. focused_ is the control taking keys (a display, or none); active_ whether the
  // window is the desktop's active one, and ever_active_ whether it has been, since the
  // first activation puts the focus on the first display. caret_on_ is the blink phase:
  // the caret shows while the window is active and the focused control has one.
  Control* focused_ = nullptr;
  bool active_ = false;
  bool ever_active_ = false;
  Timer* caret_timer_ = nullptr;
  bool caret_on_ = false;
};

}  // namespace tk
