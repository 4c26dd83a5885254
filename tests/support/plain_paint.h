// The plain way to draw a form, for comparing the form's own painting with: the
// background everywhere, then every control over it in painting order, each picture
// drawn over what is there.
#pragma once

#include "toolkit/form.h"

namespace kavix_test {

inline void PaintPlainTree(tk::Canvas& canvas, const std::vector<tk::Control*>& siblings) {
  for (const bool windowed : {false, true}) {
    for (tk::Control* c : siblings) {
      if (c->Windowed() != windowed || !c->Visible()) continue;
      canvas.SetClip(c->VisibleScreenRect());
      if (canvas.Clip().Empty()) continue;
      const tk::Rect at = c->ScreenRect();
      c->Paint(canvas, {at.left, at.top});
      PaintPlainTree(canvas, c->Children());
    }
  }
}

inline tk::Bitmap PaintPlain(tk::Form& form) {
  tk::Bitmap frame(form.ClientWidth(), form.ClientHeight());
  tk::Canvas canvas(frame, {0, 0, frame.width, frame.height});
  canvas.FillRect({0, 0, frame.width, frame.height}, form.BackgroundColor);
  PaintPlainTree(canvas, form.TopLevel());
  return frame;
}

}  // namespace kavix_test
