// A small form with the kinds of controls the game uses, for toolkit tests.
#pragma once

#include "tests/support/fonts.h"
#include "tests/support/recording_ports.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/image.h"
#include "toolkit/speed_button.h"

namespace kavix_test {

// A glyph w x h of one colour with a black surround one pixel wide, like the game's art.
inline tk::Bitmap FramedGlyph(int w, int h, tk::Color inside) {
  tk::Bitmap b(w, h, tk::clBlack);
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x) b.At(x, y) = inside;
  return b;
}

// The ports come first so they exist before the form that uses them.
struct WithPorts {
  RecordingCursors cursors;
  RecordingTooltip tooltip;
};

class TestForm : private WithPorts, public tk::Form {
 public:
  TestForm() : tk::Form(kavix_test::Fonts(), WithPorts::cursors, WithPorts::tooltip, 200, 150) {}
  using WithPorts::cursors;
  using WithPorts::tooltip;
};

}  // namespace kavix_test
